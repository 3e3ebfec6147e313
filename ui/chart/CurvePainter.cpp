// The curves, as pixel spans from the model's rasterizer, swept into depth in 3D,
// and each series' value marks.
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/CurveRaster.h"

namespace chart {
namespace {

const QColor MarkBackground(255, 255, 225);
constexpr double MarkPaddingPx = 2.0;

void fillSpans(QPainter& painter, const std::vector<PixelSpan>& spans) {
    painter.setPen(Qt::NoPen);
    QVector<QRectF> run;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const PixelSpan& span = spans[i];
        run.append(QRectF(span.column, span.top, 1, span.bottom - span.top + 1));
        if (i + 1 == spans.size() || spans[i + 1].colour != span.colour) {
            painter.setBrush(toQColor(span.colour));
            painter.drawRects(run);
            run.clear();
        }
    }
    painter.setBrush(Qt::NoBrush);
}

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
    const QRectF visible(QPointF(0, 0), QSizeF(context.size));
    const double boxHeight = context.lineHeight + 2.0;
    const double arrow = series.marks().ArrowLength;
    QPainter& painter = context.painter;
    for (std::size_t i = first; i <= last && first <= last; ++i) {
        const double value = series.value(i);
        if (!std::isfinite(value)) {
            continue;
        }
        const double x = std::floor(across.toPixel(static_cast<double>(i))) + 0.5 + depth;
        const double y = std::floor(down.toPixel(value)) + 0.5 - depth;
        if (!visible.contains(x, y)) {
            continue;  // its box could not show, and far-off coordinates are best avoided
        }
        const std::string text = series.marks().Style == MarkStyle::Value
                                     ? formatValue(value, context.style.separators)
                                     : std::string(series.label(i));
        const double width = context.widths.of(text) + 2 * MarkPaddingPx;
        const QRectF box(std::floor(x - width / 2), y - 0.5 - arrow - boxHeight, std::ceil(width),
                         boxHeight);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(x, y - 0.5), QPointF(x, y - 0.5 - arrow));
        painter.fillRect(box, MarkBackground);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, toQString(text));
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
    fillSpans(context.painter, spans);
    if (series.marks().Visible) {
        drawMarks(context, series, depth);
    }
}

}  // namespace chart
