/*
 * Places the legend box at 2 and 3 percent of the chart's width and height, then stacks one entry
 * per title inside it, each a symbol followed by its text, one line height apart.
 */
#include "ui/chart/model/LegendLayout.h"

#include <algorithm>

namespace chart {

LegendLayout layoutLegend(int chartWidthPx, int chartHeightPx,
                          const std::vector<int>& titleWidthsPx, int lineHeightPx) {
    LegendLayout legend;
    const int widest =
        titleWidthsPx.empty() ? 0 : *std::max_element(titleWidthsPx.begin(), titleWidthsPx.end());
    PixelRect& box = legend.box;
    box.left = percentOf(chartWidthPx, 2);
    box.top = percentOf(chartHeightPx, 3);
    // Padding before the symbol, between symbol and text, and after the widest title; with no
    // titles widest is 0 and only padding remains.
    box.right = box.left + LegendPaddingPx + LegendSymbolWidthPx + LegendPaddingPx + widest +
                LegendPaddingPx;
    box.bottom =
        box.top + 2 * LegendPaddingPx + static_cast<int>(titleWidthsPx.size()) * lineHeightPx;
    for (std::size_t i = 0; i < titleWidthsPx.size(); ++i) {
        LegendLayout::Entry entry;
        entry.textTop = box.top + LegendPaddingPx + static_cast<int>(i) * lineHeightPx;
        // Centres a 7-pixel symbol on the line: with lineHeightPx 14 it spans textTop + 4 up to
        // textTop + 11.
        const int symbolTop = entry.textTop + lineHeightPx / 2 - 3;
        entry.symbol = PixelRect{box.left + LegendPaddingPx, symbolTop,
                                 box.left + LegendPaddingPx + LegendSymbolWidthPx, symbolTop + 7};
        entry.textLeft = entry.symbol.right + LegendPaddingPx;
        legend.entries.push_back(entry);
    }
    return legend;
}

}  // namespace chart
