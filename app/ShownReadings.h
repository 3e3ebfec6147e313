#pragma once

#include "data/ReadingSequence.h"

namespace chart {
class ChartWidget;
}

namespace app {

// The readings of a sequence the chart shows: those within its bottom axis's
// range, after zoom, scroll and paging.
data::ShownReadings shownReadings(const data::ReadingSequence& sequence,
                                  const chart::ChartWidget& chart);

}  // namespace app
