#include "ui/chart/model/ChartDescription.h"

#include "ui/chart/model/ChartZoom.h"
#include "ui/chart/model/PointerReading.h"

namespace chart {
namespace {

std::string rangeText(const AxisRange& range, const NumberSeparators& separators) {
    return formatValue(range.minimum, separators) + " do " + formatValue(range.maximum, separators);
}

// The label of a point of the first series that has it.
std::string labelOf(const ChartModel& model, std::size_t index) {
    for (std::size_t s = 0; s < model.seriesCount(); ++s) {
        if (index < model.series(s).size()) {
            return model.series(s).label(index);
        }
    }
    return std::string();
}

}  // namespace

std::string chartDescription(const ChartModel& model, const NumberSeparators& separators) {
    std::string title;
    for (const std::string& line : model.titleLines()) {
        title += (title.empty() ? "" : " ") + line;
    }
    const std::size_t points = readablePoints(model);
    std::string text = title + ". Ukupno tacaka: " + std::to_string(points) + ".";
    if (points > 0) {
        text += " Start: " + labelOf(model, 0) + ". End: " + labelOf(model, points - 1) + ".";
    }
    const AxisRanges ranges = currentRanges(model);
    text += " X: " + rangeText(ranges.bottom, separators) +
            ". Y: " + rangeText(ranges.left, separators) + ".";
    return text;
}

}  // namespace chart
