/*
 * Lays out the chart from the outside in. The margined chart area comes first, then the plot's
 * top, bottom and right. The left edge comes last, because the value-label width callback needs a
 * column whose height is already final.
 */
#include "ui/chart/model/ChartLayout.h"

#include <algorithm>
#include <cmath>

namespace chart {

int percentOf(int lengthPx, int percent) {
    return static_cast<int>(std::lround(lengthPx * percent / 100.0));
}

ChartLayout layoutChart(const LayoutRequest& request,
                        const std::function<int(const PixelRect& plotColumn)>& valueLabelWidthPx) {
    ChartLayout layout;
    const int lineHeight = request.lineHeightPx;
    PixelRect& area = layout.chartArea;
    area.left = percentOf(request.widthPx, 2) + LegendHorizontalMarginPx;
    area.top = percentOf(request.heightPx, 10);
    area.right = request.widthPx - percentOf(request.widthPx, 2);
    area.bottom = request.heightPx - percentOf(request.heightPx, 2);
    layout.titleTop = area.top;

    if (request.view3D) {
        // The slot is in thousandths of the chart area's width: 15 on a 600-pixel area gives 9
        // pixels, and 3 series give a depth of 27.
        layout.depthSlotPx = static_cast<int>(
            std::lround(request.chart3DPercent * std::max(0, area.width()) / 1000.0));
        layout.depthPx = layout.depthSlotPx * static_cast<int>(request.seriesCount);
    }

    PixelRect& plot = layout.plotArea;
    const int titleLines = static_cast<int>(request.titleLineCount);
    // Half a line more, so that the top value label, centred on the top edge, fits.
    plot.top = area.top + titleLines * lineHeight + lineHeight / 2 +
               (titleLines > 0 ? LabelGapPx : 0) + layout.depthPx;
    // Below the plot come a tick, a gap, a label line, a gap and an axis-title line; a chart too
    // short for them gets a plot of zero height rather than a negative one.
    plot.bottom = area.bottom - (TickLengthPx + LabelGapPx + lineHeight + LabelGapPx + lineHeight);
    plot.bottom = std::max(plot.bottom, plot.top);
    plot.right = std::max(area.left, area.right - layout.depthPx);

    PixelRect column = plot;
    column.left = area.left;
    const int labelWidth = valueLabelWidthPx ? valueLabelWidthPx(column) : 0;
    plot.left = area.left + lineHeight + LabelGapPx + labelWidth + LabelGapPx + TickLengthPx;
    plot.left = std::min(plot.left, plot.right);
    return layout;
}

}  // namespace chart
