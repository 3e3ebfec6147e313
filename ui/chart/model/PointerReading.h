#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/ChartModel.h"
#include "ui/chart/model/PointTimes.h"
#include "ui/chart/model/ScaleMap.h"
#include "ui/chart/model/ValueFormat.h"

namespace chart {

// What the pointer over the plot reads: the point nearest to it along the bottom
// axis, among those the axis shows, and the pixel column it stands at. In 3D the
// pointer is read at the depth of the front series, which is drawn unshifted.
struct PointerReading {
    std::size_t index = 0;
    int column = 0;
};

// Nothing when the pointer (a pixel's top-left corner) lies outside the plot area
// or no point is in the bottom axis's range.
// Where the bottom axis counts time (times given), the point nearest in time.
std::optional<PointerReading> readPointer(const PixelRect& plotArea, const ScaleMap& bottom,
                                          std::size_t pointCount, int x, int y,
                                          const PointTimes* times = nullptr);

// The reading's text: the point's label, then each series that has the point with
// its title and value, formatted as the value marks are:
//   01.02.2026 [10:00:00]
//   Temperatura (°C): 21.437
std::vector<std::string> readingLines(const ChartModel& model, std::size_t index,
                                      const NumberSeparators& separators);

}  // namespace chart
