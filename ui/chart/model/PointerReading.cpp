#include "ui/chart/model/PointerReading.h"

#include <algorithm>
#include <cmath>

namespace chart {

std::optional<PointerReading> readPointer(const PixelRect& plotArea, const ScaleMap& bottom,
                                          std::size_t pointCount, int x, int y) {
    if (pointCount == 0 || !plotArea.contains(x + 0.5, y + 0.5)) {
        return std::nullopt;
    }
    const AxisRange shown = bottom.values();
    const double first = std::max(0.0, std::ceil(shown.minimum));
    const double last = std::min(static_cast<double>(pointCount - 1), std::floor(shown.maximum));
    if (!(first <= last)) {
        return std::nullopt;
    }
    // Clamped before rounding, so that any value the axis gives converts.
    const double nearest = std::round(std::clamp(bottom.toValue(x + 0.5), first, last));
    PointerReading reading;
    reading.index = static_cast<std::size_t>(nearest);
    reading.column = static_cast<int>(
        std::floor(std::clamp(bottom.toPixel(nearest), static_cast<double>(plotArea.left),
                              static_cast<double>(plotArea.right - 1))));
    return reading;
}

std::size_t readablePoints(const ChartModel& model) {
    std::size_t points = 0;
    for (std::size_t s = 0; s < model.seriesCount(); ++s) {
        points = std::max(points, model.series(s).size());
    }
    return points;
}

std::vector<std::string> readingLines(const ChartModel& model, std::size_t index,
                                      const NumberSeparators& separators) {
    std::vector<std::string> lines;
    for (std::size_t s = 0; s < model.seriesCount(); ++s) {
        const ChartSeries& series = model.series(s);
        if (index >= series.size()) {
            continue;
        }
        if (lines.empty()) {
            lines.push_back(series.label(index));
        }
        lines.push_back(series.title() + ": " + formatValue(series.value(index), separators));
    }
    return lines;
}

}  // namespace chart
