#include "ui/chart/model/ChartSeries.h"

#include <algorithm>
#include <cmath>

namespace chart {

ChartSeries::ChartSeries(std::string title, Rgb colour, MarkStyle initialMarkStyle)
    : title_(std::move(title)), colour_(colour) {
    marks_.Style = initialMarkStyle;
}

void ChartSeries::pointsChanged() {
    summary_.reset();
    narrowestLabelWidth_ = -1.0;
}

void ChartSeries::clear() {
    ownValues_.clear();
    ownLabels_.clear();
    owner_.reset();
    sharedLabels_ = LabelSource();
    colourRuns_.clear();
    values_ = ValueView(ownValues_);
    pointsChanged();
}

void ChartSeries::reserve(std::size_t points) {
    ownValues_.reserve(points);
    ownLabels_.reserve(points, 24);
}

void ChartSeries::add(double value, std::string_view label, Rgb colour) {
    if (owner_) {
        clear();  // own points replace shared ones
    }
    if (colourRuns_.empty() || colourRuns_.back().colour != colour) {
        colourRuns_.push_back(ColourRun{ownValues_.size(), colour});
    }
    ownValues_.push_back(value);
    ownLabels_.append(label);
    values_ = ValueView(ownValues_);
    pointsChanged();
}

void ChartSeries::show(SharedPoints points) noexcept {
    clear();
    std::vector<double>().swap(ownValues_);  // gives the memory back, taking none
    owner_ = std::move(points.owner);
    values_ = points.values;
    sharedLabels_ = std::move(points.labels);
    sharedColour_ = points.colour;
    summary_ = std::move(points.summary);
}

std::string ChartSeries::label(std::size_t index) const {
    if (sharedLabels_.labelAt) {
        return sharedLabels_.labelAt(values_.positionOf(index));
    }
    return std::string(ownLabels_[index]);
}

Rgb ChartSeries::pointColour(std::size_t index) const {
    if (owner_) {
        return sharedColour_;
    }
    if (colourRuns_.size() == 1) {
        return colourRuns_.front().colour;
    }
    const auto run = std::upper_bound(
        colourRuns_.begin(), colourRuns_.end(), index,
        [](std::size_t at, const ColourRun& candidate) { return at < candidate.first; });
    return std::prev(run)->colour;
}

std::shared_ptr<const SeriesSummary> SeriesSummary::of(const ValueView& values) {
    auto summary = std::make_shared<SeriesSummary>();
    summary->extremes = MinMaxPyramid(values, &summary->nonFinite);
    return summary;
}

const SeriesSummary& ChartSeries::summary() const {
    if (!summary_) {
        summary_ = SeriesSummary::of(values_);
    }
    return *summary_;
}

double ChartSeries::narrowestLabelWidth(const TextMeasure& measure) const {
    if (narrowestLabelWidth_ >= 0.0 && narrowestLabelFont_ == measure.key) {
        return narrowestLabelWidth_;
    }
    double narrowest = 0.0;
    if (sharedLabels_.labelAt) {
        // The shape with the narrowest digit everywhere a digit stands; a tenth less
        // for what measuring a whole text may take off.
        char narrowestDigit = '0';
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (measure.width(std::string(1, digit)) <
                measure.width(std::string(1, narrowestDigit))) {
                narrowestDigit = digit;
            }
        }
        std::string shape = sharedLabels_.shape;
        std::replace(shape.begin(), shape.end(), '0', narrowestDigit);
        narrowest = values_.empty() ? 0.0 : 0.9 * measure.width(shape);
    } else {
        for (std::size_t i = 0; i < ownLabels_.size(); ++i) {
            const double width = measure.width(ownLabels_[i]);
            narrowest = i == 0 ? width : std::min(narrowest, width);
        }
    }
    narrowestLabelWidth_ = std::max(0.0, narrowest);
    narrowestLabelFont_ = measure.key;
    return narrowestLabelWidth_;
}

}  // namespace chart
