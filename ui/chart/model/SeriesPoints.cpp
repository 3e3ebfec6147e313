/*
 * Finds the narrowest width a label of a given shape can measure, finds a point's colour among
 * runs kept by the series' owner, and builds a summary of extremes and non-finite positions.
 */
#include "ui/chart/model/SeriesPoints.h"

#include <algorithm>

namespace chart {

double narrowestWidthOfShape(const std::string& shape, const TextMeasure& measure) {
    // Only a strictly smaller width replaces the candidate, so on a tie the lower digit stays.
    char narrowestDigit = '0';
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (measure.width(std::string(1, digit)) < measure.width(std::string(1, narrowestDigit))) {
            narrowestDigit = digit;
        }
    }
    std::string narrowest = shape;
    std::replace(narrowest.begin(), narrowest.end(), '0', narrowestDigit);
    // Any byte of 128 or above puts the shape outside the per-character sum rule, so its width is
    // cut to nine tenths.
    const bool ascii = std::all_of(narrowest.begin(), narrowest.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 128; });
    // Sums of widths grow with each one added, so no label with wider digits or more
    // of them measures less.
    const double width = measure.width(narrowest);
    return std::max(0.0, ascii ? width : 0.9 * width);
}

Rgb ColourRuns::at(std::size_t index) const {
    // With no runs the single colour serves every point; a single run starts at point 0 and so
    // covers them all.
    if (count_ == 0) {
        return single_;
    }
    if (count_ == 1) {
        return runs_[0].colour;
    }
    // upper_bound finds the first run starting after the index, and the run before it holds the
    // index: runs at 0, 10 and 25 with index 12 stop at 25, so run 10 is returned. The first run
    // must start at 0, or prev would step before the array.
    const ColourRun* run =
        std::upper_bound(runs_, runs_ + count_, index,
                         [](std::size_t at, const ColourRun& r) { return at < r.first; });
    return std::prev(run)->colour;
}

std::shared_ptr<const SeriesSummary> SeriesSummary::of(const ValueView& values) {
    auto summary = std::make_shared<SeriesSummary>();
    // The pyramid is given nonFinite's address, so the summary has to exist before the extremes
    // are built.
    summary->extremes = MinMaxPyramid(values, &summary->nonFinite);
    return summary;
}

}  // namespace chart
