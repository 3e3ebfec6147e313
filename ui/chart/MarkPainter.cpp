// Value marks: a framed box with the point's value above every point in the bottom
// axis's range, joined to it by a short line, drawn in point order with no test for
// overlap. Dense marks mostly cover each other, so the marks are placed from the
// last back to the first and only those that some pixel of would still show are
// drawn; the picture is the same as drawing them all.
#include <algorithm>
#include <cmath>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/CoverageMask.h"

namespace chart {
namespace {

const QColor MarkBackground(255, 255, 225);
constexpr int MarkPaddingPx = 2;

struct PlacedMark {
    int column = 0;  // the point's pixel
    int row = 0;
    PixelRect box;
    double textWidth = 0.0;
    std::string text;
};

void drawMark(const PaintContext& context, const PlacedMark& mark, int arrow) {
    PixelWriter& pixels = context.pixels;
    const PixelRect& box = mark.box;
    pixels.fill(mark.column, mark.row - arrow, 1, arrow, Qt::black);
    pixels.fill(box.left, box.top, box.width(), box.height(), MarkBackground);
    pixels.fill(box.left, box.top, box.width(), 1, Qt::black);
    pixels.fill(box.left, box.bottom - 1, box.width(), 1, Qt::black);
    pixels.fill(box.left, box.top, 1, box.height(), Qt::black);
    pixels.fill(box.right - 1, box.top, 1, box.height(), Qt::black);
    context.painter.setPen(Qt::black);
    context.painter.drawText(QPointF(box.left + (box.width() - mark.textWidth) / 2.0,
                                     box.top + 1 + context.widths.ascent()),
                             toQString(mark.text));
}

}  // namespace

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
    const int boxHeight = static_cast<int>(std::ceil(context.lineHeight)) + 2;
    const int arrow = series.marks().ArrowLength;
    CoverageMask covered(context.size.width(), context.size.height());
    std::vector<PlacedMark> shown;  // last first
    for (std::size_t i = last + 1; i-- > first;) {
        const double value = series.value(i);
        const double x = across.toPixel(static_cast<double>(i));
        const double y = down.toPixel(value);
        // Points off the chart are skipped before their pixel is taken: their box
        // could not show, and huge coordinates are best kept from the painter.
        if (!std::isfinite(value) || !(x >= 0 && x < context.size.width() + 1.0) ||
            !(y >= 0 && y < context.size.height() + 1.0)) {
            continue;
        }
        PlacedMark mark;
        mark.column = static_cast<int>(std::floor(x)) + depth;
        mark.row = static_cast<int>(std::floor(y)) - depth;
        mark.text = series.marks().Style == MarkStyle::Value
                        ? formatValue(value, context.style.separators)
                        : std::string(series.label(i));
        mark.textWidth = context.widths.of(mark.text);
        const int width = static_cast<int>(std::ceil(mark.textWidth + 2 * MarkPaddingPx));
        const int left = static_cast<int>(std::floor(mark.column + 0.5 - width / 2.0));
        const int top = mark.row - arrow - boxHeight;
        mark.box = PixelRect{left, top, left + width, top + boxHeight};
        const PixelRect line{mark.column, mark.row - arrow, mark.column + 1, mark.row};
        if (context.style.skipHiddenMarks && covered.covers(mark.box) && covered.covers(line)) {
            continue;
        }
        covered.add(mark.box);
        covered.add(line);
        shown.push_back(std::move(mark));
    }
    for (auto mark = shown.rbegin(); mark != shown.rend(); ++mark) {
        drawMark(context, *mark, arrow);
    }
}

}  // namespace chart
