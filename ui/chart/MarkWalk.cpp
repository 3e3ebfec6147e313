#include "ui/chart/MarkWalk.h"

#include <algorithm>
#include <array>

namespace chart {
namespace {

// Pixel positions beyond this lie off any picture; kept from the int conversions.
constexpr double FarOffPx = 1e7;

int pixelOf(double position) {
    return static_cast<int>(std::floor(std::clamp(position, -FarOffPx, FarOffPx)));
}

}  // namespace

int MarkSeries::widestBoxIn(std::size_t first, std::size_t last,
                            const MarkDecimals& decimals) const {
    const MinMaxPyramid::Extremes extremes = series.extremes().over(series.values(), first, last);
    if (!extremes.any) {
        return -1;
    }
    return shape.widestBox(std::max(std::fabs(extremes.minimum), std::fabs(extremes.maximum)),
                           extremes.minimum < 0.0, decimals.mostIn(first, last + 1 - first));
}

bool CoveredBlocks::isCovered(std::size_t first, std::size_t last) const {
    const ChartSeries& series = marks_.series;
    const MinMaxPyramid::Extremes extremes = series.extremes().over(series.values(), first, last);
    if (!extremes.any) {
        return true;  // no finite value: no mark
    }
    const MarkShape& shape = marks_.shape;
    const int widest =
        shape.widestBox(std::max(std::fabs(extremes.minimum), std::fabs(extremes.maximum)),
                        extremes.minimum < 0.0, decimals_.mostIn(first, last + 1 - first));
    const double leftX = marks_.across.toPixel(static_cast<double>(first));
    const double rightX = marks_.across.toPixel(static_cast<double>(last));
    const double highY = marks_.down.toPixel(extremes.maximum);
    const double lowY = marks_.down.toPixel(extremes.minimum);
    const int leftColumn = pixelOf(std::min(leftX, rightX)) + shape.depth();
    const int rightColumn = pixelOf(std::max(leftX, rightX)) + shape.depth();
    // Lines and boxes at the widest width of points whose rows lie from topRow to
    // bottomRow, from the leftmost point's column to the rightmost's.
    auto rowsCovered = [&](int topRow, int bottomRow) {
        const PixelRect lines{leftColumn, topRow - shape.arrow(), rightColumn + 1, bottomRow};
        const PixelRect leftBox = shape.box(leftColumn, topRow, widest);
        const PixelRect rightBox = shape.box(rightColumn, topRow, widest);
        const PixelRect boxes{leftBox.left, leftBox.top, rightBox.right, bottomRow - shape.arrow()};
        return covers_(lines) && covers_(boxes);
    };
    if (rowsCovered(pixelOf(std::min(highY, lowY)) - shape.depth(),
                    pixelOf(std::max(highY, lowY)) - shape.depth())) {
        return true;
    }
    // Values that keep to a few levels, as a heater switching on and off, leave the
    // rows between the levels bare: each level's rows are tested on their own.
    std::array<int, 16> rows{};
    std::size_t levels = 0;
    double lastValue = std::nan("");
    for (std::size_t i = first; i <= last; ++i) {
        // A logger's readings repeat: a value seen just before has its row noted.
        const double value = series.value(i);
        if (value == lastValue) {
            continue;
        }
        lastValue = value;
        const double y = marks_.down.toPixel(value);
        if (!std::isfinite(value) || !(y >= 0 && y < marks_.heightPx + 1.0)) {
            continue;  // no mark, as the walk finds
        }
        const int row = static_cast<int>(y) - shape.depth();
        if (levels > 0 && rows[levels - 1] == row) {
            continue;
        }
        if (std::find(rows.begin(), rows.begin() + levels, row) == rows.begin() + levels) {
            if (levels == rows.size()) {
                return false;
            }
            rows[levels++] = row;
        }
    }
    std::sort(rows.begin(), rows.begin() + levels);
    for (std::size_t from = 0; from < levels;) {
        std::size_t to = from;
        while (to + 1 < levels && rows[to + 1] == rows[to] + 1) {
            ++to;
        }
        if (!rowsCovered(rows[from], rows[to])) {
            return false;
        }
        from = to + 1;
    }
    return true;
}

}  // namespace chart
