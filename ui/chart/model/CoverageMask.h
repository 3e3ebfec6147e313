#pragma once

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

private:
    PixelRect clipped(const PixelRect& rect) const;

    int width_;
    int height_;
    int wordsPerRow_;
    std::vector<std::uint64_t> bits_;
};

}  // namespace chart
