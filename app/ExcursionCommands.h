#pragma once

#include <QString>
#include <cstddef>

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

// Scrolls the chart's bottom axis, keeping its width, so that the middle of the
// excursion from the reading at `start` to the one at `end` lies at its middle.
void centreOnExcursion(chart::ChartWidget& chart, std::size_t start, std::size_t end);

}  // namespace app
