#pragma once

#include <string>

#include "ui/chart/model/ChartModel.h"
#include "ui/chart/model/ValueFormat.h"

namespace chart {

// What the chart shows, in words, for people who do not see it (a screen reader
// reads it as the chart's description): the title, the number of points, the
// labels of the first and last point, and the ranges both axes show now, e.g.
//   "log.dts. Ukupno tacaka: 3. Start: 01.02.2026 [10:00:00]. End: 01.02.2026
//    [10:20:00]. X: 0 do 2. Y: 0 do 44."
std::string chartDescription(const ChartModel& model, const NumberSeparators& separators);

}  // namespace chart
