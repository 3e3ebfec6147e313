#pragma once
// Chart model: everything a chart knows and computes that needs no window system.
//
// A ChartModel holds the title lines, the line series and the view settings (3D,
// points per page, the four axes' scales). Each axis turns its range into pixels
// through a ScaleMap; TickRule picks the value axis's steps, LabelLayout decides
// which point labels fit under the bottom axis, ChartLayout and LegendLayout place
// the parts of the chart, and CurveRaster turns a curve into the pixel spans it
// covers, reading a min/max pyramid so that its cost follows the plot's width, not
// the number of points. The Qt painter only draws what these compute, so all of it
// is tested with numbers alone.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/chart/model/AxisScale.h"
#include "ui/chart/model/ChartSeries.h"
#include "ui/chart/model/PointTimes.h"
#include "ui/chart/model/ScaleMap.h"

namespace chart {

// The four axes. Only the bottom and left ones carry series and are drawn; the top
// and right ones take part in zooming and scrolling like the others.
struct ChartAxes {
    AxisScale BottomAxis;
    AxisScale LeftAxis;
    AxisScale TopAxis;
    AxisScale RightAxis;

    friend bool operator==(const ChartAxes& a, const ChartAxes& b) {
        return a.BottomAxis == b.BottomAxis && a.LeftAxis == b.LeftAxis && a.TopAxis == b.TopAxis &&
               a.RightAxis == b.RightAxis;
    }

    ChartAxes() {
        // The value axis starts at 0 and its maximum follows the data.
        LeftAxis.Automatic = false;
        LeftAxis.AutomaticMinimum = false;
        LeftAxis.Minimum = 0.0;
        LeftAxis.AutomaticMaximum = true;
    }
};

class ChartModel {
public:
    ChartModel() : titleLines_{"TChart"} {}

    // Series keep their place for the model's life; drawing follows this order.
    ChartSeries& addSeries(std::string title, Rgb colour,
                           MarkStyle initialMarkStyle = MarkStyle::Value);
    std::size_t seriesCount() const { return series_.size(); }
    ChartSeries& series(std::size_t index) { return series_[index]; }
    const ChartSeries& series(std::size_t index) const { return series_[index]; }

    const std::vector<std::string>& titleLines() const { return titleLines_; }
    void setTitleLines(std::vector<std::string> lines) { titleLines_ = std::move(lines); }

    // View settings; each setter says whether the value changed.
    bool View3D() const { return view3D_; }
    bool setView3D(bool on);
    int Chart3DPercent() const { return chart3DPercent_; }
    int MaxPointsPerPage() const { return maxPointsPerPage_; }
    // Fails with "MaxPointsPerPage must be >= 0" on a negative value.
    bool setMaxPointsPerPage(int points);

    // Time along the bottom axis: when set, each point stands at its time (in
    // seconds since day zero) and the bottom axis counts time; when null, point i
    // stands at X = i. Says whether it changed.
    bool setPointTimes(std::shared_ptr<const PointTimes> times);
    // Null too while the times are not one for each point.
    const PointTimes* pointTimes() const {
        return times_ != nullptr && times_->size() == pointCount() ? times_.get() : nullptr;
    }
    // The texts of the time axis's labels: a time, with its time of day or not.
    using TimeLabel = std::function<std::string(double seconds, bool withTimeOfDay)>;
    void setTimeLabel(TimeLabel label) { timeLabel_ = std::move(label); }
    const TimeLabel& timeLabel() const { return timeLabel_; }

    ChartAxes& axes() { return axes_; }
    const ChartAxes& axes() const { return axes_; }
    // The scales a zoom or scroll started from, while it is in force (ChartZoom).
    const std::optional<ChartAxes>& savedScales() const { return savedScales_; }
    void setSavedScales(const std::optional<ChartAxes>& scales) { savedScales_ = scales; }

    // The ranges the data gives: the bottom axis from the first point's X to the
    // last one's, or the first page when points per page are set (where it counts
    // time: from the earliest time to the latest, or from the first point's time to
    // the page's last's); the value axis from 0 to the largest finite value of all
    // points.
    AxisRange automaticBottomRange() const;
    AxisRange automaticLeftRange() const;
    // The ranges in force: the automatic ones where the axis scale says so.
    AxisRange bottomRange() const { return axes_.BottomAxis.resolve(automaticBottomRange()); }
    AxisRange leftRange() const { return axes_.LeftAxis.resolve(automaticLeftRange()); }

    // The number of points of the longest series.
    std::size_t pointCount() const;
    // The series whose labels the bottom axis shows at a point index: the first
    // series, in order, that has a point there; and that label (empty when no
    // series has the point).
    const ChartSeries* labelSeriesAt(std::size_t index) const;
    std::string labelAt(std::size_t index) const;

private:
    std::vector<std::string> titleLines_;
    std::deque<ChartSeries> series_;
    ChartAxes axes_;
    std::optional<ChartAxes> savedScales_;
    bool view3D_ = false;
    int chart3DPercent_ = 15;
    int maxPointsPerPage_ = 0;
    std::shared_ptr<const PointTimes> times_;
    TimeLabel timeLabel_;
};

}  // namespace chart
