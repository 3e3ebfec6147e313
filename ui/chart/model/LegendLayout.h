#pragma once

#include <vector>

#include "ui/chart/model/ChartLayout.h"

namespace chart {

// The legend: a framed box at the chart area's left edge (before the legend's shift)
// with its top at 3 percent of the chart's height, one line per series. It takes no
// room from the plot area, which the other parts draw over it.
struct LegendLayout {
    PixelRect box;
    struct Entry {
        PixelRect symbol;  // a short line in 2D, a filled box in 3D
        int textLeft = 0;
        int textTop = 0;
    };
    std::vector<Entry> entries;
};

inline constexpr int LegendPaddingPx = 4;
inline constexpr int LegendSymbolWidthPx = 16;

LegendLayout layoutLegend(int chartWidthPx, int chartHeightPx,
                          const std::vector<int>& titleWidthsPx, int lineHeightPx);

}  // namespace chart
