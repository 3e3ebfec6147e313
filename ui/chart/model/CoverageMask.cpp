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

bool CoverageMask::covers(const PixelRect& rect) const {
    const PixelRect inside = clipped(rect);
    for (int y = inside.top; y < inside.bottom; ++y) {
        const std::uint64_t* row = &bits_[static_cast<std::size_t>(y * wordsPerRow_)];
        for (int x = inside.left; x < inside.right; x = (x / 64 + 1) * 64) {
            const int end = std::min(inside.right, (x / 64 + 1) * 64);
            const std::uint64_t wanted = bitsBetween(x % 64, end - (x / 64) * 64);
            if ((row[x / 64] & wanted) != wanted) {
                return false;
            }
        }
    }
    return true;
}

void CoverageMask::add(const PixelRect& rect) {
    const PixelRect inside = clipped(rect);
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::uint64_t* row = &bits_[static_cast<std::size_t>(y * wordsPerRow_)];
        for (int x = inside.left; x < inside.right; x = (x / 64 + 1) * 64) {
            const int end = std::min(inside.right, (x / 64 + 1) * 64);
            row[x / 64] |= bitsBetween(x % 64, end - (x / 64) * 64);
        }
    }
}

}  // namespace chart
