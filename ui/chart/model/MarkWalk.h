#pragma once
// The walk over a series' value marks from the last point back to the first. Dense
// marks mostly cover each other, and a mark drawn later covers one drawn earlier, so
// walking back to front a mark whose pixels later marks all cover cannot show. The
// walk passes over whole blocks of points whose marks could only fall on covered
// pixels, judged by their extremes and the widest box their values could have, and
// hands every other point on the chart to the drawing.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/ChartSeries.h"
#include "ui/chart/model/MarkDecimals.h"
#include "ui/chart/model/MarkShape.h"
#include "ui/chart/model/PointTimes.h"
#include "ui/chart/model/ScaleMap.h"

namespace chart {

// One series' marks in one picture: the points in the bottom axis's range and how
// their marks are placed.
struct MarkSeries {
    const ChartSeries& series;
    const ScaleMap& across;
    const ScaleMap& down;
    const MarkShape& shape;
    int widthPx;  // of the picture
    int heightPx;
    std::size_t first = 1;
    std::size_t last = 0;  // first > last: no point in range
    // Where the bottom axis counts time, the points' times (first to last then lie
    // in one stretch, their times rising); null where it counts points.
    const PointTimes* times = nullptr;

    // A point's place along the bottom axis.
    double placeOf(std::size_t index) const {
        return times != nullptr ? times->at(index) : static_cast<double>(index);
    }

    // The widest box the value marks of the points first..last can have; -1 when
    // none of them has a mark.
    int widestBoxIn(std::size_t first, std::size_t last, const MarkDecimals& decimals) const;

    // A point's pixel; points off the chart are left out before their pixel is
    // taken: their box could not show, and huge coordinates are best kept from the
    // painter.
    bool pixelOf(std::size_t index, double value, int& column, int& row) const {
        // Products, as near to toPixel()'s quotients as a millionth of a pixel, give
        // the same pixel wherever they lie farther than that from a pixel's edge.
        if (quick.usable && std::isfinite(value)) {
            const double x =
                quick.acrossStart + (placeOf(index) - quick.acrossMinimum) * quick.acrossSlope;
            const double y = quick.downStart + (value - quick.downMinimum) * quick.downSlope;
            if (x >= Slack && x < widthPx + 1.0 - Slack && y >= Slack &&
                y < heightPx + 1.0 - Slack) {
                const auto wholeX = static_cast<int>(x);
                const auto wholeY = static_cast<int>(y);
                if (static_cast<int>(x - Slack) == wholeX &&
                    static_cast<int>(x + Slack) == wholeX &&
                    static_cast<int>(y - Slack) == wholeY &&
                    static_cast<int>(y + Slack) == wholeY) {
                    column = wholeX + shape.depth();
                    row = wholeY - shape.depth();
                    return true;
                }
            }
        }
        return exactPixelOf(index, value, column, row);
    }
    // The same from toPixel() itself: the plain way, which tests compare with.
    bool exactPixelOf(std::size_t index, double value, int& column, int& row) const {
        const double x = across.toPixel(placeOf(index));
        const double y = down.toPixel(value);
        if (!std::isfinite(value) || !(x >= 0 && x < widthPx + 1.0) ||
            !(y >= 0 && y < heightPx + 1.0)) {
            return false;
        }
        // Both are at or above 0 and below the picture's size: truncating floors.
        column = static_cast<int>(x) + shape.depth();
        row = static_cast<int>(y) - shape.depth();
        return true;
    }

    // The linear maps of both axes as products, where both ranges are ordinary.
    struct QuickMaps {
        bool usable = false;
        double acrossStart = 0.0;
        double acrossMinimum = 0.0;
        double acrossSlope = 0.0;
        double downStart = 0.0;
        double downMinimum = 0.0;
        double downSlope = 0.0;
    };
    static constexpr double Slack = 1e-6;
    QuickMaps quick = quickMapsOf(across, down);

    static QuickMaps quickMapsOf(const ScaleMap& across, const ScaleMap& down) {
        QuickMaps maps;
        maps.acrossSlope = across.slope();
        maps.downSlope = down.slope();
        maps.usable = maps.acrossSlope != 0.0 && maps.downSlope != 0.0;
        maps.acrossStart = across.pixelStart();
        maps.acrossMinimum = across.values().minimum;
        maps.downStart = down.pixelStart();
        maps.downMinimum = down.values().minimum;
        return maps;
    }
};

// Passes over blocks of points whose marks could only fall on covered pixels. Where
// the marks are sparse enough to show, a block's test fails every time and only
// costs; so after two failures in a row the tests of that block size pause, and
// after each further failure for twice as many blocks as before, up to a limit,
// until the first success. Which blocks
// are tested changes only the time taken: a block is passed over only when none of
// its marks could show.
class CoveredBlocks {
public:
    // Whether every pixel of a rectangle inside the picture is covered.
    using CoverTest = std::function<bool(const PixelRect&)>;

    CoveredBlocks(const MarkSeries& marks, CoverTest covers)
        : marks_(marks), covers_(std::move(covers)), decimals_(marks.series.markDecimals()) {}

    // How many points, ending at point last, to pass over; 0 for none.
    std::size_t endingAt(std::size_t last) {
        for (std::size_t size = 0; size < BlockPoints.size(); ++size) {
            const std::size_t points = BlockPoints[size];
            if ((last + 1) % points != 0 || last < marks_.first + points - 1) {
                continue;
            }
            Backoff& backoff = backoffs_[size];
            if (backoff.waiting > 0) {
                --backoff.waiting;
                continue;
            }
            if (isCovered(last + 1 - points, last)) {
                backoff.pause = 0;
                backoff.failures = 0;
                return points;
            }
            // One failure among successes, as at the steps of a stepped curve, is no
            // reason to stop testing.
            if (++backoff.failures >= 2) {
                backoff.pause = std::min(MaxPause, std::max<std::size_t>(1, backoff.pause * 2));
                backoff.waiting = backoff.pause;
            }
        }
        return 0;
    }

private:
    // A large block, and where that shows, the small blocks it is made of.
    static constexpr std::array<std::size_t, 2> BlockPoints{MarkDecimals::LargeBlock,
                                                            MarkDecimals::SmallBlock};
    static constexpr std::size_t MaxPause = 4;
    struct Backoff {
        std::size_t pause = 0;     // blocks left untested after the last failure
        std::size_t waiting = 0;   // of those, still to come
        std::size_t failures = 0;  // since the last success
    };

    // Whether every mark of the points first..last would fall on covered pixels: the
    // band of their boxes, as wide as the widest box, and the band of their lines.
    bool isCovered(std::size_t first, std::size_t last) const;

    // The columns a block's marks take, from its leftmost point's to its rightmost's,
    // and its widest box.
    struct Band {
        int leftColumn;
        int rightColumn;
        int widest;
    };
    // Whether the lines and boxes of points whose rows lie from topRow to bottomRow
    // are covered.
    bool rowsCovered(const Band& band, int topRow, int bottomRow) const;
    // The rows the values of first..last fall on, as bits from firstRow on; false
    // where they cannot be told.
    using RowBits = std::array<std::uint64_t, 4>;
    bool noteRows(std::size_t first, std::size_t last, int firstRow, RowBits& onRow) const;
    // Whether each run of rows values fall on is covered.
    bool runsCovered(const Band& band, int firstRow, const RowBits& onRow) const;

    const MarkSeries& marks_;
    CoverTest covers_;
    const MarkDecimals& decimals_;
    std::array<Backoff, BlockPoints.size()> backoffs_{};
};

// Below this many points to a pixel column a block of marks spans columns, and the
// marks of a new column show at its left edge: testing blocks costs more than it
// passes over.
inline constexpr double PointsPerColumnForBlocks = 64.0;

// Calls visit(index, value, column, row) for every point in range whose mark is on
// the chart, from the last to the first, passing over covered blocks when asked to
// and the points are dense enough for that to pay.
template <typename Visit>
void walkBackToFront(const MarkSeries& marks, const CoveredBlocks::CoverTest& covers,
                     bool skipBlocks, Visit visit) {
    if (marks.first > marks.last) {
        return;
    }
    std::optional<CoveredBlocks> blocks;
    const double columns = std::fabs(marks.placeOf(marks.last) - marks.placeOf(marks.first)) *
                           std::fabs(marks.quick.acrossSlope);
    const double pointsPerColumn =
        marks.times != nullptr
            ? static_cast<double>(marks.last - marks.first + 1) / std::max(1.0, columns)
            : (marks.quick.acrossSlope != 0.0 ? 1.0 / std::fabs(marks.quick.acrossSlope) : 0.0);
    if (skipBlocks && pointsPerColumn >= PointsPerColumnForBlocks) {
        blocks.emplace(marks, covers);
    }
    for (std::size_t i = marks.last + 1; i-- > marks.first;) {
        if (blocks) {
            const std::size_t skipped = blocks->endingAt(i);
            if (skipped > 0) {
                i -= skipped - 1;
                continue;
            }
        }
        const double value = marks.series.value(i);
        int column = 0;
        int row = 0;
        if (marks.pixelOf(i, value, column, row)) {
            visit(i, value, column, row);
        }
    }
}

}  // namespace chart
