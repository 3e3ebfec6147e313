/*
 * Stores a series' own points as one value vector, a label pool and colour runs, and serves them
 * as a SeriesPoints view whose callbacks share ownership of the store.
 */
#include "ui/chart/model/OwnPoints.h"

#include <algorithm>
#include <string>

namespace chart {

void OwnPoints::reserve(std::size_t points) {
    values_.reserve(points);
    labels_.reserve(points, 24);
}

void OwnPoints::append(double value, std::string_view label, Rgb colour) {
    // A run opens only when the colour differs from the previous point's colour. Each run holds
    // the index of its first point.
    if (colourRuns_.empty() || colourRuns_.back().colour != colour) {
        colourRuns_.push_back(ColourRun{values_.size(), colour});
    }
    values_.push_back(value);
    labels_.append(label);
}

SeriesPoints OwnPoints::view(const std::shared_ptr<const OwnPoints>& self) {
    LabelSource labels{
        [self](std::size_t position) { return std::string(self->labels_[position]); },
        // The narrowest label, measured once per font by the series that asks.
        [self](const TextMeasure& measure) {
            double narrowest = 0.0;
            for (std::size_t i = 0; i < self->labels_.size(); ++i) {
                const double width = measure.width(self->labels_[i]);
                // The first label's width seeds the minimum. With no labels the result is 0.
                narrowest = i == 0 ? width : std::min(narrowest, width);
            }
            return std::max(0.0, narrowest);
        }};
    // Both lambdas hold self, so the labels stay alive while the view exists.
    return SeriesPoints{self, self->values(), self->colours(), std::move(labels), nullptr};
}

}  // namespace chart
