#include "ui/chart/MarkWalk.h"

#include <algorithm>

namespace chart {
namespace {

// Pixel positions beyond this lie off any picture; kept from the int conversions.
constexpr double FarOffPx = 1e7;

int pixelOf(double position) {
    return static_cast<int>(std::floor(std::clamp(position, -FarOffPx, FarOffPx)));
}

}  // namespace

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
    const int topRow = pixelOf(std::min(highY, lowY)) - shape.depth();
    const int bottomRow = pixelOf(std::max(highY, lowY)) - shape.depth();
    const PixelRect lines{leftColumn, topRow - shape.arrow(), rightColumn + 1, bottomRow};
    // Boxes at the widest width, from the leftmost point's to the rightmost's.
    const PixelRect leftBox = shape.box(leftColumn, topRow, widest);
    const PixelRect rightBox = shape.box(rightColumn, topRow, widest);
    const PixelRect boxes{leftBox.left, leftBox.top, rightBox.right, bottomRow - shape.arrow()};
    return covered_.covers(lines) && covered_.covers(boxes);
}

}  // namespace chart
