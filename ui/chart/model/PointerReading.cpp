/*
 * Maps a pointer position over the plot to the nearest shown point and its pixel column, either by
 * time through PointTimes or by point number through pointsWithin, and builds the reading's text
 * lines from the model.
 */
#include "ui/chart/model/PointerReading.h"

#include "ui/chart/model/PointWindow.h"

#include <algorithm>
#include <cmath>

namespace chart {

std::optional<PointerReading> readPointer(const PixelRect& plotArea, const ScaleMap& bottom,
                                          std::size_t pointCount, int x, int y,
                                          const PointTimes* times) {
    if (times != nullptr) {
        // The pointer is tested and converted at the pixel's centre, half a pixel from its corner.
        // The search is limited to the axis's current range.
        const std::optional<std::size_t> nearest =
            plotArea.contains(x + 0.5, y + 0.5)
                ? times->nearest(bottom.toValue(x + 0.5), bottom.values())
                : std::nullopt;
        if (!nearest) {
            return std::nullopt;
        }
        // The column is the pixel under the point's own time, clamped to left through right - 1 so
        // that it stays within the plot.
        return PointerReading{
            *nearest, static_cast<int>(std::floor(std::clamp(
                          bottom.toPixel(times->at(*nearest)), static_cast<double>(plotArea.left),
                          static_cast<double>(plotArea.right - 1))))};
    }
    const PointWindow shown = pointsWithin(bottom.values(), pointCount);
    if (shown.empty() || !plotArea.contains(x + 0.5, y + 0.5)) {
        return std::nullopt;
    }
    const auto first = static_cast<double>(shown.first);
    const auto last = static_cast<double>(shown.last);
    // Clamped before rounding, so that any value the axis gives converts.
    const double nearest = std::round(std::clamp(bottom.toValue(x + 0.5), first, last));
    PointerReading reading;
    reading.index = static_cast<std::size_t>(nearest);
    // The rounded index is mapped back to a pixel, so the column marks the point itself rather
    // than the pointer.
    reading.column = static_cast<int>(
        std::floor(std::clamp(bottom.toPixel(nearest), static_cast<double>(plotArea.left),
                              static_cast<double>(plotArea.right - 1))));
    return reading;
}

std::vector<std::string> readingLines(const ChartModel& model, std::size_t index,
                                      const NumberSeparators& separators) {
    std::vector<std::string> lines;
    // Without a label series for the index the reading is empty, and no series lines are produced.
    if (model.labelSeriesAt(index) == nullptr) {
        return lines;
    }
    lines.push_back(model.labelAt(index));
    for (std::size_t s = 0; s < model.seriesCount(); ++s) {
        const ChartSeries& series = model.series(s);
        // A series shorter than the index has no value there and is left out.
        if (index < series.size()) {
            lines.push_back(series.title() + ": " + formatValue(series.value(index), separators));
        }
    }
    return lines;
}

}  // namespace chart
