#include "ui/chart/model/CoverageMask.h"

#include <algorithm>

namespace chart {
namespace {

// The bits of one 64-pixel word from pixel `from` up to, not including, `to`.
std::uint64_t bitsBetween(int from, int to) {
    const std::uint64_t upTo = to >= 64 ? ~0ULL : (1ULL << to) - 1;
    const std::uint64_t below = (1ULL << from) - 1;
    return upTo & ~below;
}

}  // namespace

CoverageMask::CoverageMask(int widthPx, int heightPx)
    : width_(std::max(0, widthPx)),
      height_(std::max(0, heightPx)),
      wordsPerRow_((width_ + 63) / 64),
      bits_(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height_), 0) {}

PixelRect CoverageMask::clipped(const PixelRect& rect) const {
    return PixelRect{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width_),
                     std::min(rect.bottom, height_)};
}

CoverageMask::WordSpan::WordSpan(int left, int right)
    : first(left / 64),
      last((right - 1) / 64),
      firstBits(bitsBetween(left % 64, first == last ? (right - 1) % 64 + 1 : 64)),
      lastBits(first == last ? firstBits : bitsBetween(0, (right - 1) % 64 + 1)) {}

bool CoverageMask::covers(const PixelRect& rect) const {
    const PixelRect inside = clipped(rect);
    if (inside.left >= inside.right || inside.top >= inside.bottom) {
        return true;
    }
    const WordSpan span(inside.left, inside.right);
    for (int word = span.first; word <= span.last; ++word) {
        const std::uint64_t wanted = span.bitsOf(word);
        const std::uint64_t* bits = column(word);
        for (int y = inside.top; y < inside.bottom; ++y) {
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
