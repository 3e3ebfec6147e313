/*
 * Draws a whole chart model with QPainter. geometryWith measures text with the style's font and
 * gives the layout, the legend and the two value-to-pixel maps. paintWith then draws legend,
 * title, frame, axes, gap bands, every series, limit lines and markers in that order, so later
 * parts cover earlier ones. The public paint overloads either work out the geometry first or reuse
 * one the caller already has.
 */
#include "ui/chart/ChartPainter.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/TickRule.h"

namespace chart {
namespace {

const QColor FrameColour(0, 0, 0);
const QColor BackWallColour(255, 255, 255);
const QColor SideWallColour(224, 224, 224);

// Where the parts lie, measured with the widths of the style's font.
ChartGeometry geometryWith(const TextWidths& widths, QSize size, const ChartModel& model,
                           const ChartStyle& style) {
    const double lineHeight = widths.lineHeight();
    const AxisRange leftRange = model.leftRange();
    LayoutRequest request;
    request.widthPx = size.width();
    request.heightPx = size.height();
    request.titleLineCount = model.titleLines().size();
    // Rounding the line height up gives whole pixel slots. That value is also kept as lineSlotPx.
    request.lineHeightPx = static_cast<int>(std::ceil(lineHeight));
    request.view3D = model.View3D();
    request.chart3DPercent = model.Chart3DPercent();
    request.seriesCount = model.seriesCount();
    // The layout asks how wide the value axis's numbers are for a candidate column. The tick count
    // depends on the column's height, so the widest formatted tick is measured afresh for each
    // candidate.
    const ChartLayout layout = layoutChart(request, [&](const PixelRect& column) {
        double widest = 0.0;
        const double step = valueAxisStep(leftRange, column.height(), lineHeight);
        for (double value : tickValues(leftRange, step)) {
            widest = std::max(widest, widths.of(formatValue(value, style.separators)));
        }
        return static_cast<int>(std::ceil(widest));
    });
    std::vector<int> titleWidths;
    for (std::size_t i = 0; i < model.seriesCount(); ++i) {
        titleWidths.push_back(static_cast<int>(std::ceil(widths.of(model.series(i).title()))));
    }
    const PixelRect& plot = layout.plotArea;
    // The bottom map puts the range's ends on the centres of the plot's first and last columns.
    // The left map is reversed: with plot.bottom = 300, the minimum lands at 299.5, the centre of
    // the last row.
    return ChartGeometry{
        layout, layoutLegend(size.width(), size.height(), titleWidths, request.lineHeightPx),
        ScaleMap(model.bottomRange(), plot.left + 0.5, plot.right - 0.5),
        ScaleMap(leftRange, plot.bottom - 0.5, plot.top + 0.5), request.lineHeightPx};
}

// Draws a chart whose geometry is known, measuring with these widths.
void paintWith(QPainter& painter, const ChartGeometry& chartGeometry, const TextWidths& widths,
               QSize size, const ChartModel& model, const ChartStyle& style) {
    // save and restore keep the caller's painter state. Antialiasing is off so that one-pixel
    // lines and fills cover whole pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(style.font);
    if (style.fillBackground) {
        painter.fillRect(QRect(QPoint(0, 0), size), style.background);
    }
    PixelWriter pixels(painter, style.writePixelsDirectly);
    const PaintContext context{painter,       size,   model,  style,
                               chartGeometry, widths, pixels, widths.lineHeight()};

    // Series come after the frame and grid lines, so curves lie over them. Limit lines and
    // step-back markers come last, over the curves.
    drawLegend(context);
    drawTitle(context);
    drawPlotFrame(context);
    drawValueAxis(context);
    drawBottomAxis(context);
    drawAxisTitles(context);
    drawGapBands(context);
    for (std::size_t i = 0; i < model.seriesCount(); ++i) {
        drawSeries(context, i);
    }
    drawLimitLines(context);
    drawStepBackMarkers(context);
    painter.restore();
}

}  // namespace

ChartGeometry ChartPainter::geometry(QSize size, const ChartModel& model,
                                     const ChartStyle& style) const {
    return geometryWith(TextWidths(style.font), size, model, style);
}

void ChartPainter::paint(QPainter& painter, QSize size, const ChartModel& model,
                         const ChartStyle& style) const {
    // One TextWidths instance serves both the geometry and the drawing, so the measurements cannot
    // differ between them.
    const TextWidths widths(style.font);
    paintWith(painter, geometryWith(widths, size, model, style), widths, size, model, style);
}

void ChartPainter::paint(QPainter& painter, const ChartGeometry& geometry, QSize size,
                         const ChartModel& model, const ChartStyle& style) const {
    // The caller's geometry is used as given. It must come from the same size, model and style, or
    // parts will be misplaced.
    paintWith(painter, geometry, TextWidths(style.font), size, model, style);
}

void drawLegend(const PaintContext& context) {
    const ChartModel& model = context.model;
    const LegendLayout& legend = context.geometry.legend;
    const int lineHeight = context.geometry.lineSlotPx;
    QPainter& painter = context.painter;
    const PixelRect& box = legend.box;
    painter.fillRect(QRect(box.left, box.top, box.width(), box.height()), Qt::white);
    painter.setPen(QPen(FrameColour, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offsets and the width less one put the one-pixel pen exactly on the box's
    // outer pixels.
    painter.drawRect(QRectF(box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1));
    for (std::size_t i = 0; i < legend.entries.size(); ++i) {
        const LegendLayout::Entry& entry = legend.entries[i];
        // Entry i is drawn with series i's colour and title.
        const ChartSeries& series = model.series(i);
        const QColor colour = toQColor(series.colour());
        const PixelRect& symbol = entry.symbol;
        // 3D shows a filled block, and 2D a one-pixel line through the symbol's middle. For
        // example, a symbol 8 rows high gets its line on row top + 4.
        if (model.View3D()) {
            context.fillPixels(symbol.left, symbol.top, symbol.width(), symbol.height(), colour);
        } else {
            context.fillPixels(symbol.left, symbol.top + symbol.height() / 2, symbol.width(), 1,
                               colour);
        }
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(entry.textLeft, entry.textTop, legend.box.right - entry.textLeft, lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, toQString(series.title()));
    }
}

void drawTitle(const PaintContext& context) {
    QPainter& painter = context.painter;
    const PixelRect& area = context.layout().chartArea;
    painter.setPen(Qt::black);
    // Title lines are stacked from layout.titleTop, each textHeight tall and centred across the
    // chart area.
    double top = context.layout().titleTop;
    for (const std::string& line : context.model.titleLines()) {
        const QRectF box(area.left, top, area.width(), context.textHeight);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, toQString(line));
        top += context.textHeight;
    }
}

// In 2D a black frame just outside the plot area, which is not filled. In 3D the
// back, left and bottom walls of the box the curves stand in.
void drawPlotFrame(const PaintContext& context) {
    const PixelRect& plot = context.plot();
    const int depth = context.layout().depthPx;
    if (!context.model.View3D()) {
        // Four one-pixel lines on rows plot.top - 1 and plot.bottom and on columns plot.left - 1
        // and plot.right. The two rows are width + 2 long so that they also fill the corners.
        context.fillPixels(plot.left - 1, plot.top - 1, plot.width() + 2, 1, FrameColour);
        context.fillPixels(plot.left - 1, plot.bottom, plot.width() + 2, 1, FrameColour);
        context.fillPixels(plot.left - 1, plot.top, 1, plot.height(), FrameColour);
        context.fillPixels(plot.right, plot.top, 1, plot.height(), FrameColour);
        return;
    }
    QPainter& painter = context.painter;
    // Edges at half pixels put the one-pixel pen on the pixels just outside the plot.
    const double left = plot.left - 0.5;
    const double right = plot.right + 0.5;
    const double top = plot.top - 0.5;
    const double bottom = plot.bottom + 0.5;
    painter.setPen(QPen(FrameColour, 1));
    painter.setBrush(BackWallColour);
    // The back wall is the plot's rectangle moved depth pixels right and up. The left wall and the
    // floor are drawn after it and join the front edges to the back.
    painter.drawRect(QRectF(left + depth, top - depth, right - left, bottom - top));
    painter.setBrush(SideWallColour);
    painter.drawPolygon(QPolygonF({QPointF(left, top), QPointF(left + depth, top - depth),
                                   QPointF(left + depth, bottom - depth), QPointF(left, bottom)}));
    painter.drawPolygon(
        QPolygonF({QPointF(left, bottom), QPointF(left + depth, bottom - depth),
                   QPointF(right + depth, bottom - depth), QPointF(right, bottom)}));
    // Leaves no brush behind for later parts that use the painter.
    painter.setBrush(Qt::NoBrush);
}

}  // namespace chart
