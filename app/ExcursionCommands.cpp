#include "app/ExcursionCommands.h"

#include "ui/chart/ChartWidget.h"

namespace app {

QString moveToExcursion(ViewerDocument& document, chart::ChartWidget& chart, bool forward) {
    const chart::AxisRange shown = chart.model().bottomRange();
    // The middle as it is, between readings or beyond either end: the search
    // compares it with each start, within a small fraction of a reading.
    double middle = (shown.minimum + shown.maximum) / 2.0;
    const chart::PointTimes* times = chart.model().pointTimes();
    if (times != nullptr) {
        // On a time axis, the reading nearest the middle's time stands for it.
        const std::optional<std::size_t> nearest = times->nearest(middle, times->span());
        middle = nearest ? static_cast<double>(*nearest) : 0.0;
    }
    const ViewerDocument::Excursion found = document.findExcursion(middle, forward);
    switch (found.result) {
        case ViewerDocument::Search::Found:
            chart.centreBottomAxisOn(times != nullptr ? times->at(found.start)
                                                      : static_cast<double>(found.start));
            return QString();
        case ViewerDocument::Search::NoLimits:
            return QStringLiteral("No limits are set: \u201cLimits\u2026\u201d sets them.");
        case ViewerDocument::Search::NoneAtAll:
            return QStringLiteral("No excursion at all: the readings keep within the limits.");
        case ViewerDocument::Search::NoneFurther:
            break;
    }
    return forward ? QStringLiteral("No excursion after this one.")
                   : QStringLiteral("No excursion before this one.");
}

void centreOnExcursion(chart::ChartWidget& chart, std::size_t start, std::size_t end) {
    const chart::PointTimes* times = chart.model().pointTimes();
    if (times != nullptr && end < times->size()) {
        chart.centreBottomAxisOn((times->at(start) + times->at(end)) / 2.0);
    } else {
        chart.centreBottomAxisOn((static_cast<double>(start) + static_cast<double>(end)) / 2.0);
    }
}

}  // namespace app
