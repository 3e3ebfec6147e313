// Value marks: a framed box with the point's value above every point in the bottom
// axis's range, joined to it by a short line, drawn in point order with no test for
// overlap. Dense marks mostly cover each other, so the marks are placed from the
// last back to the first and only those that some pixel of would still show are
// drawn; the picture is the same as drawing them all. A mark that later ones cover
// costs next to nothing: whole blocks of points whose marks could only fall on
// covered pixels are passed over with their extremes alone, and a single mark is
// tested against the widest box its value could have before its text is made.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "ui/chart/GlyphAtlas.h"
#include "ui/chart/PaintContext.h"
#include "ui/chart/model/CoverageMask.h"

namespace chart {
namespace {

const QColor MarkBackground(255, 255, 225);
constexpr int MarkPaddingPx = 2;
// Points tested together against the covered pixels: a large block, and where that
// shows, the small blocks it is made of.
constexpr std::array<std::size_t, 2> BlockPoints{64, 8};
// Pixel positions beyond this lie off any picture; kept from the int conversions.
constexpr double FarOffPx = 1e7;

struct PlacedMark {
    int column = 0;  // the point's pixel
    int row = 0;
    PixelRect box;
    double textWidth = 0.0;
    std::string text;
};

// Where a mark's text goes: prepared glyphs at whole pixels, advance after advance,
// clipped to the inside of the box.
struct MarkText {
    static constexpr std::size_t LongestText = 32;  // a value's text has 26 at most

    const GlyphAtlas& glyphs;
    std::array<int, LongestText> lefts{};   // each glyph image's left edge
    std::array<int, LongestText> rights{};  // and one past its right edge
    std::size_t count = 0;
    int top = 0;
    int bottom = 0;  // below the glyph images
    QRect inside;

    MarkText(const GlyphAtlas& atlas, const PaintContext& context, const PlacedMark& mark)
        : glyphs(atlas) {
        const PixelRect& box = mark.box;
        double pen = box.left + (box.width() - mark.textWidth) / 2.0;
        top = static_cast<int>(std::lround(box.top + 1 + context.widths.ascent())) -
              glyphs.aboveBaseline();
        count = std::min(mark.text.size(), LongestText);
        for (std::size_t k = 0; k < count; ++k) {
            lefts[k] = static_cast<int>(std::lround(pen)) + glyphs.left();
            rights[k] = lefts[k] + glyphs.glyph(mark.text[k]).width();
            pen += glyphs.advance(mark.text[k]);
        }
        bottom = top + (count > 0 ? glyphs.glyph(mark.text[0]).height() : 0);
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
        const MarkText text(*glyphs, context, mark);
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

// Draws only the pixels of a mark that no later mark covers, going from the last
// mark back to the first, and covers the mark: each pixel of the picture is written
// once at most.
void drawUncoveredPart(const PaintContext& context, const PlacedMark& mark, const PixelRect& line,
                       const GlyphAtlas& glyphs, CoverageMask& covered) {
    PixelWriter& pixels = context.pixels;
    const PixelRect& box = mark.box;
    const QRect inside(box.left + 1, box.top + 1, box.width() - 2, box.height() - 2);
    // Where the glyphs go is worked out only when a pixel inside the frame shows.
    std::optional<MarkText> placed;
    const QRgb black = qRgb(0, 0, 0);
    const QRgb background = MarkBackground.rgb();
    covered.coverUncovered(line,
                           [&](int y, int from, int to) { pixels.fillRun(y, from, to, black); });
    covered.coverUncovered(mark.box, [&](int y, int from, int to) {
        // The frame and the line are black; inside, the background and then the
        // glyphs that reach this row, each over what is there.
        if (y < inside.top() || y > inside.bottom()) {
            pixels.fillRun(y, from, to, black);
            return;
        }
        const int left = std::max(from, inside.left());
        const int right = std::min(to, inside.right() + 1);
        if (left >= right) {
            pixels.fillRun(y, from, to, black);
            return;
        }
        pixels.fillRun(y, from, left, black);
        pixels.fillRun(y, right, to, black);
        pixels.fillRun(y, left, right, background);
        if (!placed) {
            placed.emplace(glyphs, context, mark);
        }
        const MarkText& text = *placed;
        if (y < text.top || y >= text.bottom) {
            return;
        }
        for (std::size_t k = 0; k < text.count; ++k) {
            const int glyphFrom = std::max(left, text.lefts[k]);
            const int glyphTo = std::min(right, text.rights[k]);
            if (glyphFrom >= glyphTo) {
                continue;
            }
            const auto* row = reinterpret_cast<const QRgb*>(
                glyphs.glyph(mark.text[k]).constScanLine(y - text.top));
            for (int x = glyphFrom; x < glyphTo; ++x) {
                pixels.blendOver(x, y, row[x - text.lefts[k]]);
            }
        }
    });
}

int pixelOf(double position) {
    return static_cast<int>(std::floor(std::clamp(position, -FarOffPx, FarOffPx)));
}

// The shape every mark of a series shares, and the widest text of a value.
struct MarkShape {
    int boxHeight = 0;
    int arrow = 0;
    int depth = 0;
    double widestCharacter = 0.0;  // of those a value's text can hold
    double widestDigit = 0.0;
    double minusWidth = 0.0;
    double groupingWidth = 0.0;
    double decimalWidth = 0.0;
    bool asciiSeparators = false;

    int boxWidth(double textWidth) const {
        return static_cast<int>(std::ceil(textWidth + 2 * MarkPaddingPx));
    }
    // The pixels a mark at (column, row) with a box of this width takes: the box and
    // the line down to the point.
    PixelRect box(int column, int row, int width) const {
        // The box centred on the pixel's middle, its left edge at whole pixels:
        // floor(column + 0.5 - width / 2) for any width of zero or more.
        const int left = column - width / 2;
        const int top = row - arrow - boxHeight;
        return PixelRect{left, top, left + width, top + boxHeight};
    }
    PixelRect line(int column, int row) const {
        return PixelRect{column, row - arrow, column + 1, row};
    }
    // No value of this magnitude or less, and of this sign, has a wider box: its
    // whole digits with their grouping, a sign, and three decimals at most. Texts of
    // ASCII characters measure as the sum of their advances, so the bound is exact
    // for a value with three decimals; others get a loose one.
    int widestBox(double magnitude, bool negative) const {
        if (!asciiSeparators || !(magnitude < ExponentFormFrom)) {
            return boxWidth(longestValueText(magnitude) * widestCharacter) + 2;
        }
        const int digits = mostWholeDigits(magnitude);
        const int groupings = (digits - 1) / 3;  // a separator before every three digits
        const double text = (negative ? minusWidth : 0.0) + (digits + 3) * widestDigit +
                            groupings * groupingWidth + decimalWidth;
        return boxWidth(text);
    }
};

MarkShape markShape(const PaintContext& context, const ChartSeries& series, int depth) {
    MarkShape shape;
    shape.boxHeight = static_cast<int>(std::ceil(context.lineHeight)) + 2;
    shape.arrow = series.marks().ArrowLength;
    shape.depth = depth;
    const NumberSeparators& separators = context.style.separators;
    for (std::string_view digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        shape.widestDigit = std::max(shape.widestDigit, context.widths.of(digit));
    }
    shape.minusWidth = context.widths.of("-");
    shape.groupingWidth = context.widths.of(separators.grouping);
    shape.decimalWidth = context.widths.of(separators.decimal);
    shape.asciiSeparators =
        GlyphAtlas::covers(separators.grouping) && GlyphAtlas::covers(separators.decimal);
    shape.widestCharacter =
        std::max({shape.widestDigit, shape.minusWidth, shape.groupingWidth, shape.decimalWidth,
                  context.widths.of("E"), context.widths.of("+")});
    return shape;
}

// Whether every mark of the points first..last would fall on covered pixels: the
// band of their boxes, as wide as the widest box, and the band of their lines.
bool blockIsCovered(const PaintContext& context, const ChartSeries& series, const MarkShape& shape,
                    const CoverageMask& covered, std::size_t first, std::size_t last) {
    const MinMaxPyramid::Extremes extremes = series.extremes().over(series.values(), first, last);
    if (!extremes.any) {
        return true;  // no finite value: no mark
    }
    const ScaleMap& across = context.geometry.bottom;
    const ScaleMap& down = context.geometry.left;
    const int widest = shape.widestBox(
        std::max(std::fabs(extremes.minimum), std::fabs(extremes.maximum)), extremes.minimum < 0.0);
    const double leftX = across.toPixel(static_cast<double>(first));
    const double rightX = across.toPixel(static_cast<double>(last));
    const double highY = down.toPixel(extremes.maximum);
    const double lowY = down.toPixel(extremes.minimum);
    const int leftColumn = pixelOf(std::min(leftX, rightX)) + shape.depth;
    const int rightColumn = pixelOf(std::max(leftX, rightX)) + shape.depth;
    const int topRow = pixelOf(std::min(highY, lowY)) - shape.depth;
    const int bottomRow = pixelOf(std::max(highY, lowY)) - shape.depth;
    const PixelRect lines{leftColumn, topRow - shape.arrow, rightColumn + 1, bottomRow};
    // Boxes at the widest width, from the leftmost point's to the rightmost's.
    const PixelRect leftBox = shape.box(leftColumn, topRow, widest);
    const PixelRect rightBox = shape.box(rightColumn, topRow, widest);
    const PixelRect boxes{leftBox.left, leftBox.top, rightBox.right, bottomRow - shape.arrow};
    return covered.covers(lines) && covered.covers(boxes);
}

// Passes over blocks of points whose marks could only fall on covered pixels. Where
// the marks are sparse enough to show, a block's test fails every time and only
// costs; so after each failure the tests of that block size pause for twice as many
// blocks as before, up to a limit, and resume at the first success. Which blocks
// are tested changes only the time taken: a block is passed over only when none of
// its marks could show.
class BlockSkipper {
public:
    BlockSkipper(const PaintContext& context, const ChartSeries& series, const MarkShape& shape,
                 const CoverageMask& covered, std::size_t first)
        : context_(context), series_(series), shape_(shape), covered_(covered), first_(first) {}

    // How many points, ending at point last, to pass over; 0 for none.
    std::size_t coveredBlockEndingAt(std::size_t last) {
        for (std::size_t size = 0; size < BlockPoints.size(); ++size) {
            const std::size_t points = BlockPoints[size];
            if ((last + 1) % points != 0 || last < first_ + points - 1) {
                continue;
            }
            Backoff& backoff = backoffs_[size];
            if (backoff.waiting > 0) {
                --backoff.waiting;
                continue;
            }
            if (blockIsCovered(context_, series_, shape_, covered_, last + 1 - points, last)) {
                backoff.pause = 0;
                return points;
            }
            backoff.pause = std::min(MaxPause, std::max<std::size_t>(1, backoff.pause * 2));
            backoff.waiting = backoff.pause;
        }
        return 0;
    }

private:
    static constexpr std::size_t MaxPause = 4;
    struct Backoff {
        std::size_t pause = 0;    // blocks left untested after the last failure
        std::size_t waiting = 0;  // of those, still to come
    };

    const PaintContext& context_;
    const ChartSeries& series_;
    const MarkShape& shape_;
    const CoverageMask& covered_;
    std::size_t first_;
    std::array<Backoff, BlockPoints.size()> backoffs_{};
};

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
    const MarkShape shape = markShape(context, series, depth);
    const bool skipHidden = context.style.skipHiddenMarks;
    const bool showsValues = series.marks().Style == MarkStyle::Value;
    // Value texts from prepared glyphs wherever the picture is made of pixels and the
    // separators have glyphs; then, writing pixels directly, each mark's visible part
    // is drawn as soon as it is placed, back to front.
    const NumberSeparators& separators = context.style.separators;
    const GlyphAtlas* glyphs = showsValues && context.pixels.drawsPixels() &&
                                       GlyphAtlas::covers(separators.grouping) &&
                                       GlyphAtlas::covers(separators.decimal)
                                   ? &GlyphAtlas::of(context.style.font)
                                   : nullptr;
    const bool backToFront = skipHidden && glyphs && context.pixels.writesDirectly();
    CoverageMask covered(context.size.width(), context.size.height());
    std::vector<PlacedMark> shown;  // last first
    BlockSkipper blocks(context, series, shape, covered, first);
    for (std::size_t i = last + 1; i-- > first;) {
        // At the end of a block (going backwards), pass over the whole block when its
        // marks could only fall on covered pixels.
        if (skipHidden && showsValues) {
            const std::size_t skipped = blocks.coveredBlockEndingAt(i);
            if (skipped > 0) {
                i -= skipped - 1;
                continue;
            }
        }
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
        const PixelRect line = shape.line(mark.column, mark.row);
        // A box covered even at the widest its value could have needs no text: the
        // mark is hidden, or, drawing back to front, only its line shows.
        if (skipHidden && showsValues &&
            covered.covers(
                shape.box(mark.column, mark.row, shape.widestBox(std::fabs(value), value < 0.0)))) {
            if (covered.covers(line)) {
                continue;
            }
            if (backToFront) {
                covered.coverUncovered(line, [&](int row, int from, int to) {
                    context.pixels.fillRun(row, from, to, qRgb(0, 0, 0));
                });
                continue;
            }
        }
        mark.text = showsValues ? formatValue(value, context.style.separators)
                                : std::string(series.label(i));
        mark.textWidth = context.widths.of(mark.text);
        mark.box = shape.box(mark.column, mark.row, shape.boxWidth(mark.textWidth));
        if (backToFront) {
            drawUncoveredPart(context, mark, line, *glyphs, covered);
            continue;
        }
        if (skipHidden && covered.covers(mark.box) && covered.covers(line)) {
            continue;
        }
        covered.add(mark.box);
        covered.add(line);
        shown.push_back(std::move(mark));
    }
    for (auto mark = shown.rbegin(); mark != shown.rend(); ++mark) {
        drawMark(context, *mark, shape.arrow, glyphs);
    }
}

}  // namespace chart
