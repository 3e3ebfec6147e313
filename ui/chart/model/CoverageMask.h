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
        if (words.last > words.first + 1) {
            coverUncoveredAcrossWords(inside, words, span);
            return;
        }
        // Most marks lie in one word or two.
        const std::uint64_t leftWanted = words.firstBits;
        const std::uint64_t rightWanted = words.last != words.first ? words.lastBits : 0;
        std::uint64_t* leftBits = column(words.first);
        std::uint64_t* rightBits = column(words.last);
        const int base = words.first * 64;
        for (int y = inside.top; y < inside.bottom; ++y) {
            const std::uint64_t left = leftWanted & ~leftBits[y];
            const std::uint64_t right = rightWanted & ~rightBits[y];
            leftBits[y] |= leftWanted;
            rightBits[y] |= rightWanted;
            if ((left | right) != 0) {
                emitRuns(y, base, left, right, span);
            }
        }
    }

private:
    // The words a run of columns touches and the bits it takes in the first and last;
    // the columns are those of a clipped rectangle, never negative.
    struct WordSpan {
        int first = 0;
        int last = 0;
        std::uint64_t firstBits = 0;
        std::uint64_t lastBits = 0;

        WordSpan(int left, int right)  // right is one past the last column, above left
            : first(left >> 6), last((right - 1) >> 6) {
            const std::uint64_t fromLeft = ~0ULL << (left & 63);
            const std::uint64_t upToRight = ~0ULL >> (63 - ((right - 1) & 63));
            firstBits = first == last ? fromLeft & upToRight : fromLeft;
            lastBits = first == last ? firstBits : upToRight;
        }
        std::uint64_t bitsOf(int word) const {
            return word == first ? firstBits : word == last ? lastBits : ~0ULL;
        }
    };

    PixelRect clipped(const PixelRect& rect) const {
        return PixelRect{std::max(rect.left, 0), std::max(rect.top, 0),
                         std::min(rect.right, width_), std::min(rect.bottom, height_)};
    }

    // Calls run(from, to) for each run of set bits of a word, lowest first.
    template <typename Run>
    static void forEachRun(std::uint64_t bits, Run run) {
        while (bits != 0) {
            const int start = __builtin_ctzll(bits);
            const std::uint64_t fromStart = bits >> start;
            const int length = ~fromStart == 0 ? 64 - start : __builtin_ctzll(~fromStart);
            run(start, start + length);
            bits = start + length >= 64 ? 0 : bits & (~0ULL << (start + length));
        }
    }

    // The bits are kept a 64-pixel column of words at a time, top to bottom, so that
    // the rows of one mark lie together in memory.
    std::uint64_t& at(int word, int y) {
        return bits_[static_cast<std::size_t>(word) * static_cast<std::size_t>(height_) +
                     static_cast<std::size_t>(y)];
    }
    std::uint64_t* column(int word) {
        return bits_.data() + static_cast<std::size_t>(word) * static_cast<std::size_t>(height_);
    }
    const std::uint64_t* column(int word) const {
        return bits_.data() + static_cast<std::size_t>(word) * static_cast<std::size_t>(height_);
    }

    // The runs of one row's uncovered bits in two neighbouring words from column
    // `base` on: a run that ends at the first word's last pixel goes on into the
    // second.
    template <typename Span>
    static void emitRuns(int y, int base, std::uint64_t left, std::uint64_t right, Span& span) {
        int pendingFrom = -1;  // a run reaching the first word's end
        forEachRun(left, [&](int from, int to) {
            if (to == 64) {
                pendingFrom = base + from;
            } else {
                span(y, base + from, base + to);
            }
        });
        forEachRun(right, [&](int from, int to) {
            if (from == 0 && pendingFrom >= 0) {
                span(y, pendingFrom, base + 64 + to);
                pendingFrom = -1;
                return;
            }
            if (pendingFrom >= 0) {
                span(y, pendingFrom, base + 64);
                pendingFrom = -1;
            }
            span(y, base + 64 + from, base + 64 + to);
        });
        if (pendingFrom >= 0) {
            span(y, pendingFrom, base + 64);
        }
    }

    // The same for a rectangle across three words or more, row by row.
    template <typename Span>
    void coverUncoveredAcrossWords(const PixelRect& inside, const WordSpan& words, Span& span) {
        for (int y = inside.top; y < inside.bottom; ++y) {
            int runFrom = 0;
            int runTo = -1;  // no run yet
            for (int word = words.first; word <= words.last; ++word) {
                const std::uint64_t wanted = words.bitsOf(word);
                std::uint64_t& bits = at(word, y);
                const std::uint64_t open = wanted & ~bits;
                bits |= wanted;
                forEachRun(open, [&](int start, int end) {
                    const int from = word * 64 + start;
                    if (from != runTo) {
                        if (runTo >= 0) {
                            span(y, runFrom, runTo);
                        }
                        runFrom = from;
                    }
                    runTo = word * 64 + end;
                });
            }
            if (runTo >= 0) {
                span(y, runFrom, runTo);
            }
        }
    }

    int width_;
    int height_;
    int wordsPerRow_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace chart
