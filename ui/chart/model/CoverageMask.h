#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/chart/model/ChartLayout.h"

namespace chart {

// Which pixels of a picture something drawn later will cover. Drawing from the last
// item back to the first, an item whose pixels are all covered already cannot show
// and need not be drawn: the picture is the same without it.
class CoverageMask {
public:
    CoverageMask(int widthPx, int heightPx);

    // True when every pixel of the rectangle inside the picture is covered.
    bool covers(const PixelRect& rect) const;
    void add(const PixelRect& rect);

    // Calls span(y, from, to) for each run of pixels of the rectangle, inside the
    // picture, that nothing covers yet: row y, columns from up to, not including, to.
    template <typename Span>
    void forEachUncovered(const PixelRect& rect, Span span) const {
        const PixelRect inside = clipped(rect);
        for (int y = inside.top; y < inside.bottom; ++y) {
            const std::uint64_t* row = &bits_[static_cast<std::size_t>(y * wordsPerRow_)];
            int x = inside.left;
            while (true) {
                const int from = nextWith(row, x, inside.right, false);
                if (from >= inside.right) {
                    break;
                }
                x = nextWith(row, from, inside.right, true);
                span(y, from, x);
            }
        }
    }

private:
    PixelRect clipped(const PixelRect& rect) const;
    // The first pixel from x on, before limit, whose bit is `covered`; limit if none.
    static int nextWith(const std::uint64_t* row, int x, int limit, bool covered) {
        while (x < limit) {
            const std::uint64_t word = covered ? row[x / 64] : ~row[x / 64];
            const std::uint64_t from = word >> (x % 64);
            if (from != 0) {
                return std::min(limit, x + __builtin_ctzll(from));
            }
            x = (x / 64 + 1) * 64;
        }
        return limit;
    }

    int width_;
    int height_;
    int wordsPerRow_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace chart
