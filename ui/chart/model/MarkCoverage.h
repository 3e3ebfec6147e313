#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "ui/chart/model/CoverageMask.h"

namespace chart {

// The pixels value marks cover, drawn back to front: each mark is a box with a line
// below it. Dense marks stand where the last ones stood, a row or a column away, or
// at one of a few levels (a heater switching on and off). So beside the mask this
// keeps a few bands: rows that boxes of one column and width are known to cover, and
// the same for their lines. Of a mark that stands in a band's columns only the rows
// outside the band are looked up in the mask, and a rectangle inside a band is
// covered without looking. The runs it reports are exactly the mask's.
class MarkCoverage {
public:
    MarkCoverage(int widthPx, int heightPx) : mask_(widthPx, heightPx) {}

    const CoverageMask& mask() const { return mask_; }

    // Whether every pixel of a rectangle inside the picture is covered: inside a
    // band, or else by the mask.
    bool covers(const PixelRect& rect) const {
        return insideAny(rect, boxBands_) || insideAny(rect, lineBands_) || mask_.covers(rect);
    }

    // Whether the bands alone show that a box and its line are covered; false says
    // nothing.
    bool bandsCover(const PixelRect& box, const PixelRect& line) const {
        const PixelRect* boxBand = bandHolding(box, boxBands_);
        if (boxBand == nullptr || !inside(box, *boxBand)) {
            return false;
        }
        // The line stands in the box's column, inside the band's columns.
        Rows above{line.top, line.bottom};
        const Rows below = above.cut(boxBand->top, boxBand->bottom);
        for (Rows rows : {above, below}) {
            if (rows.top < rows.bottom &&
                !insideAny(PixelRect{line.left, rows.top, line.right, rows.bottom}, lineBands_)) {
                return false;
            }
        }
        return true;
    }

    // Calls lineRun(y, from, to) for each uncovered run of the line and boxRun for
    // each of the box, and covers both. A line is one column wide, in its box's
    // columns.
    template <typename LineRun, typename BoxRun>
    void coverUncovered(const PixelRect& box, const PixelRect& line, LineRun lineRun,
                        BoxRun boxRun) {
        const PixelRect* boxBand = bandHolding(box, boxBands_);
        const PixelRect* lineBand = bandHolding(line, lineBands_);
        // The line's rows outside the boxes' band, then outside the lines' band.
        Rows lineAbove{line.top, line.bottom};
        const Rows lineBelow =
            boxBand != nullptr ? lineAbove.cut(boxBand->top, boxBand->bottom) : Rows{0, 0};
        for (Rows rows : {lineAbove, lineBelow}) {
            if (lineBand != nullptr) {
                const Rows lower = rows.cut(lineBand->top, lineBand->bottom);
                cover(PixelRect{line.left, lower.top, line.right, lower.bottom}, lineRun);
            }
            cover(PixelRect{line.left, rows.top, line.right, rows.bottom}, lineRun);
        }
        if (boxBand != nullptr) {
            Rows above{box.top, box.bottom};
            const Rows below = above.cut(boxBand->top, boxBand->bottom);
            cover(PixelRect{box.left, above.top, box.right, above.bottom}, boxRun);
            cover(PixelRect{box.left, below.top, box.right, below.bottom}, boxRun);
        } else {
            cover(box, boxRun);
        }
        addToBands(box, boxBands_, nextBoxBand_);
        addToBands(line, lineBands_, nextLineBand_);
    }

private:
    static constexpr std::size_t BandCount = 4;
    using Bands = std::array<PixelRect, BandCount>;

    // Rows from top up to, not including, bottom.
    struct Rows {
        int top;
        int bottom;

        // Takes out the rows from `from` up to `to`: what lies above them stays here,
        // what lies below is returned.
        Rows cut(int from, int to) {
            if (to <= top || bottom <= from || from >= to) {
                return Rows{0, 0};
            }
            const Rows lower{std::max(top, to), bottom};
            bottom = std::max(top, from);
            return lower;
        }
    };

    static bool inside(const PixelRect& rect, const PixelRect& band) {
        return rect.left >= band.left && rect.right <= band.right && rect.top >= band.top &&
               rect.bottom <= band.bottom;
    }
    static bool insideAny(const PixelRect& rect, const Bands& bands) {
        return std::any_of(bands.begin(), bands.end(),
                           [&](const PixelRect& band) { return inside(rect, band); });
    }
    // A band whose columns hold the rectangle's and whose rows meet its rows.
    static const PixelRect* bandHolding(const PixelRect& rect, const Bands& bands) {
        for (const PixelRect& band : bands) {
            if (rect.left >= band.left && rect.right <= band.right && rect.top < band.bottom &&
                band.top < rect.bottom) {
                return &band;
            }
        }
        return nullptr;
    }

    template <typename Run>
    void cover(const PixelRect& rect, Run& run) {
        if (rect.top < rect.bottom) {
            mask_.coverUncovered(rect, run);
        }
    }

    // Once a box or line is covered: a band of its columns whose rows touch its rows
    // grows by them; a band that holds it stays; else it takes the place of the
    // band longest in place.
    static void addToBands(const PixelRect& added, Bands& bands, std::size_t& next) {
        for (PixelRect& band : bands) {
            if (added.left == band.left && added.right == band.right && added.top <= band.bottom &&
                band.top <= added.bottom) {
                band.top = std::min(band.top, added.top);
                band.bottom = std::max(band.bottom, added.bottom);
                return;
            }
            if (inside(added, band)) {
                return;
            }
        }
        bands[next] = added;
        next = (next + 1) % BandCount;
    }

    CoverageMask mask_;
    Bands boxBands_{};
    Bands lineBands_{};
    std::size_t nextBoxBand_ = 0;
    std::size_t nextLineBand_ = 0;
};

}  // namespace chart
