/*
 * Forwards each change of points, marks or limits to the held ChartSeries, then asks the chart to
 * repaint; the marks and limit setters ask only when something changed.
 */
#include "ui/chart/LineSeries.h"

#include "ui/chart/ChartWidget.h"

namespace chart {

// The chart is the QObject parent, so this handle is deleted with it; the series is held by
// reference and must outlive the handle.
LineSeries::LineSeries(ChartWidget* chart, ChartSeries& series)
    : QObject(chart), chart_(chart), series_(series) {}

void LineSeries::clear() {
    series_.clear();
    chart_->markForRepaint();
}

void LineSeries::add(double value, std::string_view label, Rgb colour) {
    series_.add(value, label, colour);
    chart_->markForRepaint();
}

void LineSeries::show(SeriesPoints points) noexcept {
    series_.show(std::move(points));
    chart_->markForRepaint();
}

void LineSeries::setMarksVisible(bool visible) {
    if (series_.marks().Visible != visible) {
        series_.marks().Visible = visible;
        chart_->markForRepaint();
    }
}

void LineSeries::setMarksStyle(MarkStyle style) {
    if (series_.marks().Style != style) {
        series_.marks().Style = style;
        chart_->markForRepaint();
    }
}

// Repaints only when the series' setLimits returns true.
void LineSeries::setLimits(std::vector<double> limits) {
    if (series_.setLimits(std::move(limits))) {
        chart_->markForRepaint();
    }
}

}  // namespace chart
