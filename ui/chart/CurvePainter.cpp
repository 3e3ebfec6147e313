// The curves, as pixel spans from the model's rasterizer, swept into depth in 3D,
// each followed by its series' value marks.
#include <algorithm>
#include <cmath>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/CurveRaster.h"

namespace chart {
namespace {

// The depth a series' curve starts at in 3D: the first series stands at the back.
int nearDepthOf(const PaintContext& context, std::size_t seriesIndex) {
    const auto behind = static_cast<int>(context.model.seriesCount() - 1 - seriesIndex);
    return behind * context.layout().depthSlotPx;
}

}  // namespace

void drawSeries(const PaintContext& context, std::size_t seriesIndex) {
    const ChartSeries& series = context.model.series(seriesIndex);
    const CurveFrame frame{context.geometry.bottom, context.geometry.left, context.plot()};
    std::vector<PixelSpan> spans = context.style.quickCurves ? rasterizeCurve(series, frame)
                                                             : rasterizeEverySegment(series, frame);
    int depth = 0;
    if (context.model.View3D()) {
        depth = nearDepthOf(context, seriesIndex);
        const int far = depth + std::max(0, context.layout().depthSlotPx - 1);
        spans = sweepIntoDepth(spans, depth, far, series.colour());
    }
    context.pixels.fill(spans);
    if (series.marks().Visible) {
        drawMarks(context, series, depth);
    }
}

}  // namespace chart
