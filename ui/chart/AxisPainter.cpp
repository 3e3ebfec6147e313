// The two drawn axes: the value axis on the left with its numbers, the bottom axis
// with the points' labels (or numbers), their ticks, dotted grid lines and titles.
#include <QPen>
#include <algorithm>
#include <cmath>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/CalendarTicks.h"
#include "ui/chart/model/LabelLayout.h"
#include "ui/chart/model/PointWindow.h"
#include "ui/chart/model/TickRule.h"

namespace chart {
namespace {

// Colour of the dotted grid lines that both axes draw.
const QColor GridColour(128, 128, 128);
const QString BottomAxisTitle = QStringLiteral("Datum i vreme");
const QString LeftAxisTitle = QStringLiteral("\u00b0C i %RH");

// A pixel row or column index; far-off values are held just outside the plot.
int pixelIndex(double pixel, int lowest, int highest) {
    // NaN maps to one before the lowest index, which every caller's range check rejects. Other
    // values are clamped before floor so that the int cast stays in range: for example, 1e12 with
    // highest 400 becomes 401, which lies outside a plot whose last index is 399.
    if (std::isnan(pixel)) {
        return lowest - 1;
    }
    return static_cast<int>(std::floor(std::clamp(pixel, lowest - 1.0, highest + 1.0)));
}

// Grid lines lie on the plot area in 2D and on the back wall in 3D.
void drawVerticalGridLine(const PaintContext& context, int column) {
    const PixelRect& plot = context.plot();
    const int depth = context.layout().depthPx;
    // Depth is zero in 2D, so the line lies on the column itself. In 3D it moves depth pixels
    // right and depth pixels up, onto the back wall, and keeps the plot's height.
    context.pixels.dottedColumn(column + depth, plot.top - depth, plot.bottom - 1 - depth,
                                GridColour);
}

void drawHorizontalGridLine(const PaintContext& context, int row) {
    const PixelRect& plot = context.plot();
    const int depth = context.layout().depthPx;
    // The same shift for rows: up by depth and right by depth, spanning the plot's width.
    context.pixels.dottedRow(row - depth, plot.left + depth, plot.right - 1 + depth, GridColour);
}

// A label under the bottom axis at a column, with its tick and grid line.
void drawBottomMark(const PaintContext& context, int column, const QString& text, double width) {
    const PixelRect& plot = context.plot();
    // Columns outside the plot, including the ones pixelIndex holds just outside it, get no grid
    // line, tick or label.
    if (column < plot.left || column >= plot.right) {
        return;
    }
    drawVerticalGridLine(context, column);
    // The tick starts one row below plot.bottom, where the 2D frame's bottom line lies, and hangs
    // down TickLengthPx rows.
    context.fillPixels(column, plot.bottom + 1, 1, TickLengthPx, Qt::black);
    context.painter.setPen(Qt::black);
    // The box is centred on the column's pixel centre and is one pixel wider on each side. For
    // example, column 100 and width 30 give a left edge of 84.5 and a width of 32, centred on
    // 100.5. TextDontClip lets longer text spill out of the box.
    const QRectF box(column + 0.5 - width / 2 - 1, plot.bottom + TickLengthPx + LabelGapPx,
                     width + 2, context.textHeight);
    context.painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

void drawPointLabels(const PaintContext& context) {
    const ChartModel& model = context.model;
    const ScaleMap& map = context.geometry.bottom;
    // Only indices from shown.first to shown.last are offered to the label selection. An empty
    // window draws no labels, ticks or grid lines.
    const PointWindow shown = pointsWithin(map.values(), model.pointCount());
    if (shown.empty()) {
        return;
    }
    const std::size_t first = shown.first;
    const std::size_t last = shown.last;
    auto labelAt = [&](std::size_t index) { return model.labelAt(index); };
    // A point's index is its value on the bottom axis, so point i is centred at the pixel for
    // value i.
    auto centre = [&](std::size_t index) { return map.toPixel(static_cast<double>(index)); };
    auto width = [&](std::size_t index) { return context.widths.of(labelAt(index)); };
    std::vector<std::size_t> drawn;
    // The quick rule receives a lower bound for label width. It starts at the first shown label's
    // width and is lowered by each non-empty series' narrowest label. The other rule measures each
    // candidate label through width().
    if (context.style.quickLabels) {
        const TextMeasure measure = context.widths.measure();
        double narrowest = width(first);
        for (std::size_t i = 0; i < model.seriesCount(); ++i) {
            if (!model.series(i).empty()) {
                narrowest = std::min(narrowest, model.series(i).narrowestLabelWidth(measure));
            }
        }
        drawn = selectBottomLabelsQuickly(first, last, centre, width, narrowest);
    } else {
        drawn = selectBottomLabels(first, last, centre, width);
    }
    const PixelRect& plot = context.plot();
    for (std::size_t index : drawn) {
        // Each selected index is turned into a whole column, and its own label width sizes the
        // text box.
        drawBottomMark(context, pixelIndex(centre(index), plot.left, plot.right),
                       toQString(labelAt(index)), width(index));
    }
}

// Numbers under the bottom axis, spaced like the value axis's but by their width.
void drawBottomNumbers(const PaintContext& context) {
    const ScaleMap& map = context.geometry.bottom;
    const AxisRange range = map.values();
    const NumberSeparators& separators = context.style.separators;
    // The wider of the formatted minimum and maximum stands for every number's width. The max with
    // 1.0 keeps a zero width from reaching valueAxisStep.
    const double widest = std::max(context.widths.of(formatValue(range.minimum, separators)),
                                   context.widths.of(formatValue(range.maximum, separators)));
    const PixelRect& plot = context.plot();
    // The value axis's step rule, used here with the plot's width instead of its height and with
    // the text's width instead of its height. Numbers are therefore spaced by how wide they are.
    const double step = valueAxisStep(range, plot.width(), std::max(1.0, widest));
    for (double value : tickValues(range, step)) {
        const std::string text = formatValue(value, separators);
        drawBottomMark(context, pixelIndex(map.toPixel(value), plot.left, plot.right),
                       toQString(text), context.widths.of(text));
    }
}

// Labels at whole calendar steps where the bottom axis counts time: a date, with its
// time of day where the step is shorter than a day.
void drawCalendarLabels(const PaintContext& context) {
    const ChartModel& model = context.model;
    const ScaleMap& map = context.geometry.bottom;
    const AxisRange range = map.values();
    const ChartModel::TimeLabel& label = model.timeLabel();
    // Without a time label function, a time axis shows no labels, ticks or grid lines, because
    // drawBottomAxis returns after this call.
    if (!label) {
        return;
    }
    const PixelRect& plot = context.plot();
    // Both text forms are measured on the range minimum's text, so that calendarStep can choose a
    // step that fits either the date alone or the date with its time.
    const double dateWidth = context.widths.of(label(range.minimum, false));
    const double dateTimeWidth = context.widths.of(label(range.minimum, true));
    const CalendarStep step = calendarStep(range, plot.width(), dateWidth, dateTimeWidth);
    for (const double tick : calendarTicks(range, step)) {
        // The step decides which form every tick uses, so all labels share one format.
        const std::string text = label(tick, step.showsTimeOfDay());
        drawBottomMark(context, pixelIndex(map.toPixel(tick), plot.left, plot.right),
                       toQString(text), context.widths.of(text));
    }
}

}  // namespace

// Spaces the ticks by the text's height along the plot's height. Each tick value in range gets a
// grid line, a tick left of the frame and a right-aligned number.
void drawValueAxis(const PaintContext& context) {
    const ScaleMap& map = context.geometry.left;
    const PixelRect& plot = context.plot();
    const PixelRect& area = context.layout().chartArea;
    const double step = valueAxisStep(map.values(), plot.height(), context.textHeight);
    QPainter& painter = context.painter;
    for (double value : tickValues(map.values(), step)) {
        const int row = pixelIndex(map.toPixel(value), plot.top, plot.bottom);
        // Rows outside the plot are skipped, including the ones pixelIndex holds just outside it,
        // so numbers never stand beyond the plot's ends.
        if (row < plot.top || row >= plot.bottom) {
            continue;
        }
        // The top and bottom rows get their tick and number but no dotted line.
        if (row > plot.top && row < plot.bottom - 1) {
            drawHorizontalGridLine(context, row);
        }
        // The tick ends at plot.left - 2, just left of the frame column plot.left - 1.
        context.fillPixels(plot.left - 1 - TickLengthPx, row, TickLengthPx, 1, Qt::black);
        // The number's box runs from the chart area's left edge to a gap before the tick. It is
        // vertically centred on the row's middle, row + 0.5.
        const double right = plot.left - 1 - TickLengthPx - LabelGapPx;
        const QRectF box(area.left, row + 0.5 - context.textHeight / 2, right - area.left,
                         context.textHeight);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         toQString(formatValue(value, context.style.separators)));
    }
}

void drawBottomAxis(const PaintContext& context) {
    const ChartModel& model = context.model;
    // Time values take precedence. Otherwise the first point's label in the first series decides
    // between labels and numbers, so zero series, an empty first series or an empty first label
    // all give numbers.
    if (model.pointTimes() != nullptr) {
        drawCalendarLabels(context);
        return;
    }
    const bool pointsHaveLabels =
        model.seriesCount() > 0 && !model.series(0).empty() && !model.series(0).label(0).empty();
    if (pointsHaveLabels) {
        drawPointLabels(context);
    } else {
        drawBottomNumbers(context);
    }
}

void drawAxisTitles(const PaintContext& context) {
    const PixelRect& plot = context.plot();
    const PixelRect& area = context.layout().chartArea;
    QPainter& painter = context.painter;
    painter.setPen(Qt::black);
    // The bottom title sits below the tick, a gap, one line of labels and a second gap.
    const double titleTop =
        plot.bottom + TickLengthPx + LabelGapPx + context.textHeight + LabelGapPx;
    painter.drawText(QRectF(plot.left, titleTop, plot.width(), context.textHeight),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, BottomAxisTitle);
    // Written upwards, centred on the plot area's height.
    painter.save();
    // The origin moves to the plot's bottom at the chart area's left edge, and the -90 degree
    // rotation makes x run upwards. A box as long as the plot's height therefore centres the title
    // along the plot, with the text's top at the area's left edge.
    painter.translate(area.left, plot.bottom);
    painter.rotate(-90.0);
    painter.drawText(QRectF(0, 0, plot.height(), context.textHeight),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, LeftAxisTitle);
    painter.restore();
}

}  // namespace chart
