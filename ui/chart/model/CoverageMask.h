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
    // picture, that nothing covered yet (row y, columns from up to, not including,
    // to; in order, runs never touching), and covers the rectangle: drawing back to
    // front, one pass both draws what shows and hides it from what comes after.
    template <typename Span>
    void coverUncovered(const PixelRect& rect, Span span) {
        const PixelRect inside = clipped(rect);
        if (inside.left >= inside.right) {
            return;
        }
        const WordSpan words(inside.left, inside.right);
        for (int y = inside.top; y < inside.bottom; ++y) {
            int runFrom = 0;
            int runTo = -1;  // no run yet
            for (int word = words.first; word <= words.last; ++word) {
                const std::uint64_t wanted = words.bitsOf(word);
                std::uint64_t& bits = at(word, y);
                std::uint64_t open = wanted & ~bits;
                bits |= wanted;
                while (open != 0) {
                    const int start = __builtin_ctzll(open);
                    const std::uint64_t fromStart = open >> start;
                    const int length = ~fromStart == 0 ? 64 - start : __builtin_ctzll(~fromStart);
                    const int from = word * 64 + start;
                    if (from != runTo) {
                        if (runTo >= 0) {
                            span(y, runFrom, runTo);
                        }
                        runFrom = from;
                    }
                    runTo = from + length;
                    open = start + length >= 64 ? 0 : open & (~0ULL << (start + length));
                }
            }
            if (runTo >= 0) {
                span(y, runFrom, runTo);
            }
        }
    }

private:
    // The words a run of columns touches and the bits it takes in the first and last.
    struct WordSpan {
        int first = 0;
        int last = 0;
        std::uint64_t firstBits = 0;
        std::uint64_t lastBits = 0;

        WordSpan(int left, int right);  // right is one past the last column
        std::uint64_t bitsOf(int word) const {
            return word == first ? firstBits : word == last ? lastBits : ~0ULL;
        }
    };

    PixelRect clipped(const PixelRect& rect) const;

    // The bits are kept a 64-pixel column of words at a time, top to bottom, so that
    // the rows of one mark lie together in memory.
    std::uint64_t& at(int word, int y) {
        return bits_[static_cast<std::size_t>(word) * static_cast<std::size_t>(height_) +
                     static_cast<std::size_t>(y)];
    }
    const std::uint64_t* column(int word) const {
        return bits_.data() + static_cast<std::size_t>(word) * static_cast<std::size_t>(height_);
    }

    int width_;
    int height_;
    int wordsPerRow_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace chart
