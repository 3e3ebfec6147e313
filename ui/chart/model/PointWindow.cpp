/*
 * Turns a bottom-axis range in point-number units into the window of point indices inside it, or
 * that window widened to the neighbouring points for drawing.
 */
#include "ui/chart/model/PointWindow.h"

#include <algorithm>
#include <cmath>

namespace chart {

PointWindow pointsWithin(AxisRange bottom, std::size_t pointCount) {
    const double lastPoint = static_cast<double>(pointCount) - 1.0;
    // Negated tests make NaN bounds give an empty window. Example: the range 2.3 to 7.9 over 10
    // points gives 3 to 7, while 2.3 to 2.7 gives 3 to 2, which is empty.
    if (pointCount == 0 || !(bottom.maximum >= 0.0) || !(bottom.minimum <= lastPoint)) {
        return PointWindow{};
    }
    return PointWindow{static_cast<std::size_t>(std::max(0.0, std::ceil(bottom.minimum))),
                       static_cast<std::size_t>(std::min(lastPoint, std::floor(bottom.maximum)))};
}

PointWindow pointsToDraw(AxisRange bottom, std::size_t pointCount) {
    if (pointCount == 0 || !std::isfinite(bottom.minimum) || !std::isfinite(bottom.maximum)) {
        return PointWindow{};
    }
    const double lastIndex = static_cast<double>(pointCount - 1);
    // floor and ceil widen the window to the outside neighbours: 2.3 to 7.9 gives 2 to 8, and the
    // clamp keeps indices within 0 to count - 1.
    const double first = std::clamp(std::floor(bottom.minimum), 0.0, lastIndex);
    const double last = std::clamp(std::ceil(bottom.maximum), 0.0, lastIndex);
    return PointWindow{static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

}  // namespace chart
