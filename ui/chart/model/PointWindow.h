#pragma once

#include <cstddef>

#include "ui/chart/model/ScaleMap.h"

namespace chart {

// A run of points, first to last; first > last when there are none.
struct PointWindow {
    std::size_t first = 1;
    std::size_t last = 0;
    bool empty() const { return first > last; }

    friend bool operator==(const PointWindow& a, const PointWindow& b) {
        return a.first == b.first && a.last == b.last;
    }
};

// The points whose X lies in a bottom axis range: those the axis labels, the marks
// box and the pointer reads.
PointWindow pointsWithin(AxisRange bottom, std::size_t pointCount);

// The points a curve draws for a bottom axis range: those inside it and one more at
// either side, so that the curve runs on to both edges.
PointWindow pointsToDraw(AxisRange bottom, std::size_t pointCount);

}  // namespace chart
