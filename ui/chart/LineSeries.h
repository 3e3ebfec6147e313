#pragma once

#include <QObject>
#include <string_view>
#include <vector>

#include "ui/chart/model/ChartSeries.h"

namespace chart {

class ChartWidget;

// A handle on one series of a ChartWidget. Changing the points or the marks only
// marks the chart for repainting.
class LineSeries : public QObject {
    Q_OBJECT
public:
    LineSeries(ChartWidget* chart, ChartSeries& series);

    // Removes all points; the next point added gets X 0 again.
    void clear();
    // Adds a point at X = the number of points before it.
    void add(double value, std::string_view label, Rgb colour);
    void reserve(std::size_t points) { series_.reserve(points); }
    // Shows points kept elsewhere, in place of any before, without copying them.
    void show(SeriesPoints points) noexcept;

    std::size_t count() const { return series_.size(); }
    const ChartSeries& points() const { return series_; }

    const SeriesMarks& Marks() const { return series_.marks(); }
    void setMarksVisible(bool visible);
    void setMarksStyle(MarkStyle style);
    // Values the readings should keep within, drawn as dashed lines in the series'
    // colour.
    const std::vector<double>& limits() const { return series_.limits(); }
    void setLimits(std::vector<double> limits);

private:
    ChartWidget* chart_;
    ChartSeries& series_;
};

}  // namespace chart
