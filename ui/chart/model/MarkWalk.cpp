#include "ui/chart/model/MarkWalk.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace chart {
namespace {

// Pixel positions beyond this lie off any picture; kept from the int conversions.
constexpr double FarOffPx = 1e7;

// How far a row found by a product may lie from the row toPixel() gives.
constexpr double RowSlackPx = 1e-6;
// Added before truncating, so that truncation floors pixel positions above minus it.
constexpr double FloorShift = 1048576.0;

int pixelOf(double position) {
    const double clamped = std::clamp(position, -FarOffPx, FarOffPx);
    if (!(clamped == clamped)) {
        return static_cast<int>(-FarOffPx);  // not a number: off any picture
    }
    // The floor without a call: truncation, less one below zero where it rounded up.
    const auto truncated = static_cast<int>(clamped);
    return truncated - (clamped < truncated ? 1 : 0);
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

bool CoveredBlocks::rowsCovered(const Band& band, int topRow, int bottomRow) const {
    const MarkShape& shape = marks_.shape;
    const PixelRect lines{band.leftColumn, topRow - shape.arrow(), band.rightColumn + 1, bottomRow};
    const PixelRect leftBox = shape.box(band.leftColumn, topRow, band.widest);
    const PixelRect rightBox = shape.box(band.rightColumn, topRow, band.widest);
    const PixelRect boxes{leftBox.left, leftBox.top, rightBox.right, bottomRow - shape.arrow()};
    return covers_(lines) && covers_(boxes);
}

bool CoveredBlocks::isCovered(std::size_t first, std::size_t last) const {
    const ChartSeries& series = marks_.series;
    const MinMaxPyramid::Extremes extremes = series.extremes().over(series.values(), first, last);
    if (!extremes.any) {
        return true;  // no finite value: no mark
    }
    const MarkShape& shape = marks_.shape;
    const double leftX = marks_.across.toPixel(marks_.placeOf(first));
    const double rightX = marks_.across.toPixel(marks_.placeOf(last));
    const Band band{
        pixelOf(std::min(leftX, rightX)) + shape.depth(),
        pixelOf(std::max(leftX, rightX)) + shape.depth(),
        shape.widestBox(std::max(std::fabs(extremes.minimum), std::fabs(extremes.maximum)),
                        extremes.minimum < 0.0, decimals_.mostIn(first, last + 1 - first))};
    const double highY = marks_.down.toPixel(extremes.maximum);
    const double lowY = marks_.down.toPixel(extremes.minimum);
    const int topRow = pixelOf(std::min(highY, lowY)) - shape.depth();
    const int bottomRow = pixelOf(std::max(highY, lowY)) - shape.depth();
    if (rowsCovered(band, topRow, bottomRow)) {
        return true;
    }
    // Values that keep to a few levels, as a heater switching on and off, leave the
    // rows between the levels bare: each run of rows that values fall on is tested
    // on its own. The rows are noted as bits from one above the top row on.
    const int firstRow = topRow - 1;
    RowBits onRow{};
    if (bottomRow + 1 - firstRow >= static_cast<int>(onRow.size() * 64) ||
        !noteRows(first, last, firstRow, onRow)) {
        return false;
    }
    return runsCovered(band, firstRow, onRow);
}

bool CoveredBlocks::noteRows(std::size_t first, std::size_t last, int firstRow,
                             RowBits& onRow) const {
    // Each value's row a product away, not a quotient as the walk finds it: where
    // the two could differ, the row's neighbour is taken too, and values just off
    // the picture are taken as well.
    const ScaleMap& down = marks_.down;
    const double slope = down.slope();
    if (slope == 0.0) {
        return false;
    }
    const double start = down.pixelStart();
    const double minimum = down.values().minimum;
    const int lastBit = static_cast<int>(onRow.size() * 64) - 1;
    const int depth = marks_.shape.depth();
    auto note = [&](double y) {
        // Floors of values far below a million in magnitude, without a call.
        const int row = static_cast<int>(y + FloorShift) - static_cast<int>(FloorShift);
        const int bit = std::clamp(row - depth - firstRow, 0, lastBit);
        onRow[static_cast<std::size_t>(bit >> 6)] |= 1ULL << (bit & 63);
    };
    for (std::size_t i = first; i <= last; ++i) {
        const double value = marks_.series.value(i);
        const double y = start + (value - minimum) * slope;
        if (!(y >= -1.0 && y < marks_.heightPx + 2.0)) {
            continue;  // no mark, as the walk finds; not a number either
        }
        note(y - RowSlackPx);
        note(y + RowSlackPx);
    }
    return true;
}

bool CoveredBlocks::runsCovered(const Band& band, int firstRow, const RowBits& onRow) const {
    // Runs of rows, word by word; a run may go on into the next word.
    int runFrom = -1;
    for (std::size_t word = 0; word <= onRow.size(); ++word) {
        const std::uint64_t bits = word < onRow.size() ? onRow[word] : 0;
        int at = 0;  // the first bit of the word not yet looked at
        while (at < 64) {
            const std::uint64_t rest = at == 0 ? bits : bits >> at;
            const int base = static_cast<int>(word) * 64;
            if (runFrom >= 0) {
                // The run ends at the first clear bit.
                const int length = ~rest == 0 ? 64 - at : __builtin_ctzll(~rest);
                if (at + length >= 64) {
                    break;  // goes on into the next word
                }
                if (!rowsCovered(band, firstRow + runFrom, firstRow + base + at + length - 1)) {
                    return false;
                }
                runFrom = -1;
                at += length;
            } else {
                if (rest == 0) {
                    break;
                }
                at += __builtin_ctzll(rest);
                runFrom = base + at;
            }
        }
    }
    return true;
}

}  // namespace chart
