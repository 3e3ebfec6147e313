/*
 * Tests whether a rectangle is already fully covered and marks a rectangle as covered. Both
 * operations clip the rectangle to the picture and walk it one 64-pixel word column at a time,
 * masking off the partial first and last words.
 */
#include "ui/chart/model/CoverageMask.h"

#include <algorithm>

namespace chart {
// Negative sizes become zero; each row needs width/64 words rounded up, so 130 pixels take 3.
CoverageMask::CoverageMask(int widthPx, int heightPx)
    : width_(std::max(0, widthPx)),
      height_(std::max(0, heightPx)),
      wordsPerRow_((width_ + 63) / 64),
      bits_(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height_), 0) {}

bool CoverageMask::covers(const PixelRect& rect) const {
    const PixelRect inside = clipped(rect);
    // A rectangle with nothing inside the picture counts as covered, so a caller skips it.
    if (inside.left >= inside.right || inside.top >= inside.bottom) {
        return true;
    }
    const WordSpan span(inside.left, inside.right);
    for (int word = span.first; word <= span.last; ++word) {
        const std::uint64_t wanted = span.bitsOf(word);
        const std::uint64_t* bits = column(word);
        for (int y = inside.top; y < inside.bottom; ++y) {
            // Every wanted bit must already be set in every row of the rectangle.
            if ((bits[y] & wanted) != wanted) {
                return false;
            }
        }
    }
    return true;
}

void CoverageMask::add(const PixelRect& rect) {
    const PixelRect inside = clipped(rect);
    if (inside.left >= inside.right) {
        return;
    }
    const WordSpan span(inside.left, inside.right);
    for (int word = span.first; word <= span.last; ++word) {
        const std::uint64_t wanted = span.bitsOf(word);
        for (int y = inside.top; y < inside.bottom; ++y) {
            at(word, y) |= wanted;
        }
    }
}

}  // namespace chart
