#pragma once

#include "app/LimitSettings.h"
#include "ui/chart/LineSeries.h"

namespace app {

// Draws each series' limits as its dashed lines.
void showLimitLines(const BothLimits& limits, chart::LineSeries& temperature,
                    chart::LineSeries& humidity);

}  // namespace app
