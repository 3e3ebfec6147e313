// The curves, as pixel spans from the model's rasterizer, swept into depth in 3D,
// and each series' value marks.
#include <algorithm>
#include <cmath>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/CurveRaster.h"

namespace chart {
namespace {

const QColor MarkBackground(255, 255, 225);
constexpr int MarkPaddingPx = 2;

// The depth a series' curve starts at in 3D: the first series stands at the back.
int nearDepthOf(const PaintContext& context, std::size_t seriesIndex) {
    const auto behind = static_cast<int>(context.model.seriesCount() - 1 - seriesIndex);
    return behind * context.layout().depthSlotPx;
}

void drawMarks(const PaintContext& context, const ChartSeries& series, int depth) {
    const ScaleMap& across = context.geometry.bottom;
    const ScaleMap& down = context.geometry.left;
    const AxisRange range = across.values();
    if (series.empty() || !(range.maximum >= 0.0) ||
        !(range.minimum <= static_cast<double>(series.size() - 1))) {
        return;
    }
    const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(range.minimum)));
    const auto last = static_cast<std::size_t>(
        std::min(static_cast<double>(series.size() - 1), std::floor(range.maximum)));
    const QRect visible(QPoint(0, 0), context.size);
    const int boxHeight = static_cast<int>(std::ceil(context.lineHeight)) + 2;
    const int arrow = series.marks().ArrowLength;
    const double ascent = context.widths.ascent();
    QPainter& painter = context.painter;
    painter.setPen(Qt::black);
    for (std::size_t i = first; i <= last && first <= last; ++i) {
        const double value = series.value(i);
        if (!std::isfinite(value)) {
            continue;
        }
        // Far-off points are skipped before their pixel is taken: their box could not
        // show, and huge coordinates are best kept from the painter.
        const double x = across.toPixel(static_cast<double>(i));
        const double y = down.toPixel(value);
        if (!(x >= visible.left() && x < visible.right() + 1 && y >= visible.top() &&
              y < visible.bottom() + 1)) {
            continue;
        }
        const int column = static_cast<int>(std::floor(x)) + depth;
        const int row = static_cast<int>(std::floor(y)) - depth;
        const std::string text = series.marks().Style == MarkStyle::Value
                                     ? formatValue(value, context.style.separators)
                                     : std::string(series.label(i));
        const double textWidth = context.widths.of(text);
        const int width = static_cast<int>(std::ceil(textWidth + 2 * MarkPaddingPx));
        const int left = static_cast<int>(std::floor(column + 0.5 - width / 2.0));
        const int top = row - arrow - boxHeight;
        PixelWriter& pixels = context.pixels;
        pixels.fill(column, row - arrow, 1, arrow, Qt::black);
        pixels.fill(left, top, width, boxHeight, MarkBackground);
        pixels.fill(left, top, width, 1, Qt::black);
        pixels.fill(left, top + boxHeight - 1, width, 1, Qt::black);
        pixels.fill(left, top, 1, boxHeight, Qt::black);
        pixels.fill(left + width - 1, top, 1, boxHeight, Qt::black);
        painter.drawText(QPointF(left + (width - textWidth) / 2.0, top + 1 + ascent),
                         toQString(text));
    }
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
