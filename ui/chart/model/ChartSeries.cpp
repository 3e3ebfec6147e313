#include "ui/chart/model/ChartSeries.h"

#include <algorithm>
#include <cmath>

namespace chart {

ChartSeries::ChartSeries(std::string title, Rgb colour, MarkStyle initialMarkStyle)
    : title_(std::move(title)), colour_(colour) {
    marks_.Style = initialMarkStyle;
}

void ChartSeries::pointsChanged() {
    extremes_.reset();
    narrowestLabelWidth_ = -1.0;
}

void ChartSeries::clear() {
    values_.clear();
    colours_.clear();
    labels_.clear();
    nonFinite_.clear();
    hasFiniteValue_ = false;
    largestFiniteValue_ = 0.0;
    uniformColour_ = true;
    pointsChanged();
}

void ChartSeries::reserve(std::size_t points) {
    values_.reserve(points);
    colours_.reserve(points);
    labels_.reserve(points, 24);
}

void ChartSeries::add(double value, std::string_view label, Rgb colour) {
    if (!colours_.empty() && colour != colours_.front()) {
        uniformColour_ = false;
    }
    if (!std::isfinite(value)) {
        nonFinite_.push_back(values_.size());
    } else if (!hasFiniteValue_ || value > largestFiniteValue_) {
        largestFiniteValue_ = value;
        hasFiniteValue_ = true;
    }
    values_.push_back(value);
    colours_.push_back(colour);
    labels_.append(label);
    pointsChanged();
}

const MinMaxPyramid& ChartSeries::extremes() const {
    if (!extremes_) {
        extremes_ = std::make_unique<MinMaxPyramid>(values_);
    }
    return *extremes_;
}

double ChartSeries::narrowestLabelWidth(const TextMeasure& measure) const {
    if (narrowestLabelWidth_ < 0.0 || narrowestLabelFont_ != measure.key) {
        double narrowest = 0.0;
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            const double width = measure.width(labels_[i]);
            narrowest = i == 0 ? width : std::min(narrowest, width);
        }
        narrowestLabelWidth_ = std::max(0.0, narrowest);
        narrowestLabelFont_ = measure.key;
    }
    return narrowestLabelWidth_;
}

}  // namespace chart
