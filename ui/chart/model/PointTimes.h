#pragma once
// Points placed along the bottom axis by their time rather than by their number:
// point i at its time, in seconds since the chart's day zero (CalendarTicks). The
// points keep their order; where a point's time is not after the one before it (a
// clock set back, or two equal times) or follows a gap, a new stretch of the curve
// begins and no line joins the two. Within a stretch times rise, so that the points
// of any range of time are found by halving.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/chart/model/PointWindow.h"
#include "ui/chart/model/ScaleMap.h"

namespace chart {

class PointTimes {
public:
    // Writes the times of points [from, to) into `seconds`, the place of point `from`.
    using FillPiece = std::function<void(std::size_t from, std::size_t to, double* seconds)>;
    // Runs piece(0) to piece(count - 1), each once, on as many threads as it likes.
    using PieceRunner =
        std::function<void(std::size_t count, const std::function<void(std::size_t)>& piece)>;

    PointTimes() = default;
    // The times of the points in order, and the points that follow a gap, ascending;
    // times that are not finite count as the time before them.
    PointTimes(const std::vector<double>& seconds, const std::vector<std::size_t>& afterGaps);
    // The same from `count` times written piece by piece by `fill` into the place it
    // is given, which is not cleared first: a long recording's times are written
    // once, and each piece is searched for steps back while it is still in the
    // processor's cache, on the runner's threads.
    PointTimes(std::size_t count, const FillPiece& fill, const std::vector<std::size_t>& afterGaps,
               const PieceRunner& run);

    std::size_t size() const { return size_; }
    double at(std::size_t index) const { return seconds_[index]; }

    // The first point of each stretch, ascending (0 first, when there are points).
    const std::vector<std::size_t>& stretchStarts() const { return stretchStarts_; }
    // The points whose time is not after the time before them, ascending.
    const std::vector<std::size_t>& stepsBack() const { return stepsBack_; }
    // The points that follow a gap, ascending.
    const std::vector<std::size_t>& afterGaps() const { return afterGaps_; }

    // From the earliest time to the latest; nothing without points.
    AxisRange span() const { return span_; }
    // The range of the first `count` points: from the first's time to the count-th's.
    AxisRange firstPoints(std::size_t count) const;

    // The points of each stretch whose time lies in the range, and one more at
    // either side within the stretch, so that its curve runs on to both edges.
    std::vector<PointWindow> windowsToDraw(AxisRange range) const;
    // The points of each stretch whose time lies in the range.
    std::vector<PointWindow> windowsWithin(AxisRange range) const;
    // The point whose time is nearest to a time, among those in the range; of
    // equals the latest in the file's order (where the clock was set back, the
    // reading after the step back, which its marker shows). Nothing when the range
    // holds none.
    std::optional<std::size_t> nearest(double seconds, AxisRange range) const;

private:
    // The pieces written and searched for steps back; false when a time is not
    // finite.
    bool fillPieces(const FillPiece& fill, const PieceRunner& run);
    // Times that are not finite take the finite one before them, and the steps back
    // are found again.
    void makeFinite();
    // The gaps taken and the stretches and span found.
    void take(const std::vector<std::size_t>& afterGaps);
    std::size_t stretchEnd(std::size_t stretch) const;  // one past its last point
    // The first index in [from, to) whose time is at or after `seconds` (`upper`:
    // after it).
    std::size_t firstFrom(std::size_t from, std::size_t to, double seconds, bool upper) const;
    // The points of a stretch whose time lies in the range, from first to before end.
    std::pair<std::size_t, std::size_t> insideOf(std::size_t stretch, AxisRange range) const;

    std::size_t size_ = 0;
    std::unique_ptr<double[]> seconds_;
    std::vector<std::size_t> afterGaps_;
    std::vector<std::size_t> stepsBack_;
    std::vector<std::size_t> stretchStarts_;
    AxisRange span_;
};

}  // namespace chart
