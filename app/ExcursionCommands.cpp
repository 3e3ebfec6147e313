#include "app/ExcursionCommands.h"

#include "ui/chart/ChartWidget.h"

namespace app {

QString moveToExcursion(ViewerDocument& document, chart::ChartWidget& chart, bool forward) {
    const chart::AxisRange shown = chart.model().bottomRange();
    // The middle as it is, between readings or beyond either end: the search
    // compares it with each start, within a small fraction of a reading.
    const double middle = (shown.minimum + shown.maximum) / 2.0;
    const ViewerDocument::Excursion found = document.findExcursion(middle, forward);
    switch (found.result) {
        case ViewerDocument::Search::Found:
            chart.centreBottomAxisOn(static_cast<double>(found.start));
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

}  // namespace app
