// Value marks: a framed box with the point's value above every point in the bottom
// axis's range, joined to it by a short line, drawn in point order with no test for
// overlap. The walk (MarkWalk.h) goes from the last mark back to the first and
// leaves out what later marks cover; the picture is the same as drawing them all.
// There are two ways of drawing what the walk finds: straight into the image, each
// mark's uncovered pixels as soon as it is placed; or, on any other device and for
// label marks, collecting the marks that show and drawing them through the painter
// in point order.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "ui/chart/GlyphAtlas.h"
#include "ui/chart/PaintContext.h"
#include "ui/chart/model/MarkCoverage.h"
#include "ui/chart/model/MarkWalk.h"
#include "ui/chart/model/PointWindow.h"

namespace chart {
namespace {

const QColor MarkBackground(255, 255, 225);

struct PlacedMark {
    int column = 0;  // the point's pixel
    int row = 0;
    PixelRect box;
    double textWidth = 0.0;
    std::string text;  // for a value, written when it is needed
};

// A mark's text width. Value texts whose width follows from their shape are not
// written here; the others are, and measured.
double measureMark(const PaintContext& context, const MarkSeries& marks, bool showsValues,
                   std::size_t index, double value, std::string& text) {
    ValueTextShape shape;
    double width = 0.0;
    if (showsValues && quickValueTextShape(value, shape) && marks.shape.textWidthOf(shape, width)) {
        return width;
    }
    text = showsValues ? formatValue(value, context.style.separators) : marks.series.label(index);
    return context.widths.of(text);
}

// Places a mark, reusing the text's memory of the one placed before.
void placeMark(const PaintContext& context, const MarkSeries& marks, bool showsValues,
               std::size_t index, double value, int column, int row, PlacedMark& mark) {
    mark.column = column;
    mark.row = row;
    mark.text.clear();
    mark.textWidth = measureMark(context, marks, showsValues, index, value, mark.text);
    mark.box = marks.shape.box(column, row, marks.shape.boxWidth(mark.textWidth));
}

// std::lround, without its call for the pixel positions inside a picture.
int roundedHalfAway(double position) {
    if (!(position >= 0.0 && position < 1e9)) {
        return static_cast<int>(std::lround(position));
    }
    // Not negative: truncating floors, and the fraction left is exact.
    const auto whole = static_cast<int>(position);
    return whole + (position - whole >= 0.5 ? 1 : 0);
}

// Where a mark's text goes: prepared glyphs at whole pixels, advance after advance,
// clipped to the inside of the box.
struct MarkText {
    static constexpr std::size_t LongestText = 32;  // a value's text has 26 at most

    std::array<int, LongestText> lefts;   // each glyph image's left edge
    std::array<int, LongestText> rights;  // and one past its right edge
    std::size_t count = 0;
    int top = 0;
    int bottom = 0;  // below the glyph images
    QRect inside;

    void place(const GlyphAtlas& glyphs, const PaintContext& context, const PlacedMark& mark) {
        const PixelRect& box = mark.box;
        double pen = box.left + (box.width() - mark.textWidth) / 2.0;
        top = roundedHalfAway(box.top + 1 + context.widths.ascent()) - glyphs.aboveBaseline();
        count = std::min(mark.text.size(), LongestText);
        for (std::size_t k = 0; k < count; ++k) {
            lefts[k] = roundedHalfAway(pen) + glyphs.left();
            rights[k] = lefts[k] + glyphs.glyphWidth(mark.text[k]);
            pen += glyphs.advance(mark.text[k]);
        }
        bottom = top + (count > 0 ? glyphs.glyphHeight() : 0);
        inside = QRect(box.left + 1, box.top + 1, box.width() - 2, box.height() - 2);
    }
};

// Draws a whole mark over what is there.
void drawMark(const PaintContext& context, const PlacedMark& mark, int arrow,
              const GlyphAtlas* glyphs) {
    PixelWriter& pixels = context.pixels;
    const PixelRect& box = mark.box;
    pixels.fill(mark.column, mark.row - arrow, 1, arrow, Qt::black);
    pixels.fill(box.left, box.top, box.width(), box.height(), MarkBackground);
    pixels.fill(box.left, box.top, box.width(), 1, Qt::black);
    pixels.fill(box.left, box.bottom - 1, box.width(), 1, Qt::black);
    pixels.fill(box.left, box.top, 1, box.height(), Qt::black);
    pixels.fill(box.right - 1, box.top, 1, box.height(), Qt::black);
    if (glyphs) {
        MarkText text;
        text.place(*glyphs, context, mark);
        for (std::size_t k = 0; k < text.count; ++k) {
            pixels.blend(text.lefts[k], text.top, glyphs->glyph(mark.text[k]), text.inside);
        }
        return;
    }
    context.painter.setPen(Qt::black);
    context.painter.drawText(QPointF(box.left + (box.width() - mark.textWidth) / 2.0,
                                     box.top + 1 + context.widths.ascent()),
                             toQString(mark.text));
}

// Value marks straight into the image, back to front: only the pixels of a mark
// that no later mark covers are drawn, as soon as the walk reaches it, and the mark
// then covers them, so that each pixel of the picture is written once at most.
class DirectMarks {
public:
    DirectMarks(const PaintContext& context, const MarkSeries& marks, const GlyphAtlas& glyphs)
        : context_(context),
          marks_(marks),
          glyphs_(glyphs),
          covered_(marks.widthPx, marks.heightPx) {}

    void draw() {
        walkBackToFront(
            marks_, [this](const PixelRect& rect) { return covered_.covers(rect); }, true,
            [this](std::size_t index, double value, int column, int row) {
                drawMark(index, value, column, row);
            });
    }

private:
    void drawMark(std::size_t index, double value, int column, int row) {
        // Most dense marks stand where the last ones stood: at the widest its block's
        // values allow, such a mark's box and line lie in the bands already covered.
        const std::size_t block = index / MarkDecimals::SmallBlock;
        if (block != widestBlock_) {
            widestBlock_ = block;
            widestBox_ = marks_.widestBoxIn(
                block * MarkDecimals::SmallBlock,
                std::min(marks_.series.size() - 1, (block + 1) * MarkDecimals::SmallBlock - 1),
                marks_.series.markDecimals());
        }
        // A mark on the last one's pixel, no wider, lies under it.
        if (column == last_.column && row == last_.row && widestBox_ <= last_.width) {
            return;
        }
        if (covered_.bandsCover(marks_.shape.box(column, row, widestBox_),
                                marks_.shape.line(column, row))) {
            last_ = LastMark{column, row, widestBox_};
            return;
        }
        placeMark(context_, marks_, true, index, value, column, row, mark_);
        value_ = value;
        textPlaced_ = false;
        covered_.coverUncovered(
            mark_.box, marks_.shape.line(column, row),
            [this](int y, int from, int to) { context_.pixels.fillRun(y, from, to, Black); },
            [this](int y, int from, int to) { drawBoxRun(y, from, to); });
        last_ = LastMark{column, row, mark_.box.width()};
    }

    // The frame is black; inside, the background and then the glyphs that reach
    // this row, each over what is there. The text is written, and its glyphs placed,
    // only when a pixel inside the frame shows.
    void drawBoxRun(int y, int from, int to) {
        QRgb* line = context_.pixels.clipRun(y, from, to);
        if (line == nullptr) {
            return;
        }
        const PixelRect& box = mark_.box;
        const int left = std::max(from, box.left + 1);
        const int right = std::min(to, box.right - 1);
        if (y <= box.top || y >= box.bottom - 1 || left >= right) {
            std::fill(line + from, line + to, Black);
            return;
        }
        std::fill(line + from, line + left, Black);
        std::fill(line + right, line + to, Black);
        std::fill(line + left, line + right, Background);
        if (!textPlaced_) {
            if (mark_.text.empty()) {
                mark_.text = formatValue(value_, context_.style.separators);
            }
            text_.place(glyphs_, context_, mark_);
            textPlaced_ = true;
        }
        if (y < text_.top || y >= text_.bottom) {
            return;
        }
        for (std::size_t k = 0; k < text_.count; ++k) {
            const int glyphFrom = std::max(left, text_.lefts[k]);
            const int glyphTo = std::min(right, text_.rights[k]);
            if (glyphFrom >= glyphTo) {
                continue;
            }
            const QRgb* glyphRow = reinterpret_cast<const QRgb*>(
                                       glyphs_.glyph(mark_.text[k]).constScanLine(y - text_.top)) -
                                   text_.lefts[k];
            for (int x = glyphFrom; x < glyphTo; ++x) {
                if (qAlpha(glyphRow[x]) != 0) {
                    line[x] = PixelWriter::over(line[x], glyphRow[x]);
                }
            }
        }
    }

    static constexpr QRgb Black = 0xff000000u;
    static constexpr QRgb Background = 0xffffffe1u;  // MarkBackground

    const PaintContext& context_;
    const MarkSeries& marks_;
    const GlyphAtlas& glyphs_;
    MarkCoverage covered_;
    PlacedMark mark_;
    // Where the last mark the walk reached stands, and how wide a box there is known
    // to be covered.
    struct LastMark {
        int column = 0;
        int row = 0;
        int width = -1;
    };
    LastMark last_;
    std::size_t widestBlock_ = SIZE_MAX;  // the block whose widest box is known
    int widestBox_ = 0;
    double value_ = 0.0;
    MarkText text_;
    bool textPlaced_ = false;
};

// Marks through the painter: the walk collects those that show, unless every mark
// is to be drawn, and they are drawn in point order, each over those before it.
void drawMarksThroughPainter(const PaintContext& context, const MarkSeries& marks, bool showsValues,
                             const GlyphAtlas* glyphs) {
    const bool skipHidden = context.style.skipHiddenMarks;
    CoverageMask covered(skipHidden ? marks.widthPx : 0, skipHidden ? marks.heightPx : 0);
    std::vector<PlacedMark> shown;  // last first
    walkBackToFront(
        marks, [&covered](const PixelRect& rect) { return covered.covers(rect); },
        skipHidden && showsValues,
        [&](std::size_t index, double value, int column, int row) {
            PlacedMark mark;
            placeMark(context, marks, showsValues, index, value, column, row, mark);
            const PixelRect line = marks.shape.line(column, row);
            if (skipHidden) {
                if (covered.covers(mark.box) && covered.covers(line)) {
                    return;
                }
                covered.add(mark.box);
                covered.add(line);
            }
            if (showsValues && mark.text.empty()) {
                mark.text = formatValue(value, context.style.separators);
            }
            shown.push_back(std::move(mark));
        });
    for (auto mark = shown.rbegin(); mark != shown.rend(); ++mark) {
        drawMark(context, *mark, marks.shape.arrow(), glyphs);
    }
}

}  // namespace

void drawMarks(const PaintContext& context, const ChartSeries& series, int depth) {
    const ScaleMap& across = context.geometry.bottom;
    const PointTimes* times = context.model.pointTimes();
    // Each stretch of a time axis apart, its points' times rising.
    const std::vector<PointWindow> windows =
        times != nullptr ? times->windowsWithin(across.values())
                         : std::vector<PointWindow>{pointsWithin(across.values(), series.size())};
    const NumberSeparators& separators = context.style.separators;
    const MarkShape shape(context.widths.measure(), separators, context.geometry.lineSlotPx,
                          series.marks().ArrowLength, depth);
    const bool showsValues = series.marks().Style == MarkStyle::Value;
    // Value texts from prepared glyphs wherever the picture is made of pixels and the
    // separators have glyphs.
    const GlyphAtlas* glyphs = showsValues && context.pixels.drawsPixels() &&
                                       GlyphAtlas::covers(separators.grouping) &&
                                       GlyphAtlas::covers(separators.decimal)
                                   ? &GlyphAtlas::of(context.style.font, context.widths.key())
                                   : nullptr;
    for (const PointWindow& window : windows) {
        if (window.empty() || window.last >= series.size()) {
            continue;
        }
        const MarkSeries marks{series,
                               across,
                               context.geometry.left,
                               shape,
                               context.size.width(),
                               context.size.height(),
                               window.first,
                               window.last,
                               times};
        if (context.style.skipHiddenMarks && glyphs && context.pixels.writesDirectly()) {
            DirectMarks(context, marks, *glyphs).draw();
        } else {
            drawMarksThroughPainter(context, marks, showsValues, glyphs);
        }
    }
}

}  // namespace chart
