#pragma once

#include "ui/chart/model/ChartLayout.h"

namespace chart {

inline constexpr int PrintMarginPercent = 15;

// Where a printed chart goes on a printable area of the given size in printer
// pixels: 15 percent of the width and height off each side, the left and top
// margins rounded to the nearest pixel and the right and bottom ones equal to them.
inline PixelRect printRectangle(int widthPx, int heightPx) {
    const int left = percentOf(widthPx, PrintMarginPercent);
    const int top = percentOf(heightPx, PrintMarginPercent);
    return PixelRect{left, top, widthPx - left, heightPx - top};
}

}  // namespace chart
