#pragma once

#include <QString>

#include "app/ViewerDocument.h"

namespace chart {
class ChartWidget;
}

namespace app {

// "Next excursion" and "Previous excursion": scrolls the chart's bottom axis,
// keeping its width, so that the next (or previous) excursion's start of either
// series lies at its middle. Returns what to tell the user when there is none
// (empty when the chart moved).
QString moveToExcursion(ViewerDocument& document, chart::ChartWidget& chart, bool forward);

}  // namespace app
