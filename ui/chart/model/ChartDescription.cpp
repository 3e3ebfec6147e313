/*
 * Builds the spoken description in one pass: the title lines joined by single spaces, the point
 * count, the first and last point labels, and then the bottom and left ranges in force from
 * currentRanges, each given as two formatted values joined by " do ".
 */
#include "ui/chart/model/ChartDescription.h"

#include "ui/chart/model/ChartZoom.h"
#include "ui/chart/model/PointerReading.h"

namespace chart {
namespace {

std::string rangeText(const AxisRange& range, const NumberSeparators& separators) {
    return formatValue(range.minimum, separators) + " do " + formatValue(range.maximum, separators);
}

}  // namespace

std::string chartDescription(const ChartModel& model, const NumberSeparators& separators) {
    std::string title;
    for (const std::string& line : model.titleLines()) {
        title += (title.empty() ? "" : " ") + line;
    }
    const std::size_t points = model.pointCount();
    std::string text = title + ". Ukupno tacaka: " + std::to_string(points) + ".";
    // With no points the Start and End sentence is left out, since points - 1 would wrap around as
    // an unsigned count.
    if (points > 0) {
        text += " Start: " + model.labelAt(0) + ". End: " + model.labelAt(points - 1) + ".";
    }
    const AxisRanges ranges = currentRanges(model);
    text += " X: " + rangeText(ranges.bottom, separators) +
            ". Y: " + rangeText(ranges.left, separators) + ".";
    return text;
}

}  // namespace chart
