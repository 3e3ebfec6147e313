/*
 * Holds a series' points behind one SeriesPoints view and resets its derived values whenever the
 * points change. The points are either shown from elsewhere or appended into an OwnPoints that the
 * series owns. The summary, mark decimals and narrowest label width are then worked out again when
 * next asked for.
 */
#include "ui/chart/model/ChartSeries.h"

namespace chart {

ChartSeries::ChartSeries(std::string title, Rgb colour, MarkStyle initialMarkStyle)
    : title_(std::move(title)), colour_(colour) {
    marks_.Style = initialMarkStyle;
}

void ChartSeries::pointsChanged() {
    summary_ = points_.summary;
    markDecimals_.reset();
    // -1 marks the width as not yet measured.
    narrowestLabelWidth_ = -1.0;
}

void ChartSeries::clear() {
    show(SeriesPoints());
}

void ChartSeries::reserve(std::size_t points) {
    if (!own_) {
        clear();
        own_ = std::make_shared<OwnPoints>();
        points_ = OwnPoints::view(own_);
    }
    // The view's values are taken afresh after the store reserves, as add() does after each
    // append.
    own_->reserve(points);
    points_.values = own_->values();
}

void ChartSeries::add(double value, std::string_view label, Rgb colour) {
    if (!own_) {
        reserve(0);
    }
    own_->append(value, label, colour);
    points_.values = own_->values();
    points_.colours = own_->colours();
    pointsChanged();
}

void ChartSeries::show(SeriesPoints points) noexcept {
    own_.reset();
    points_ = std::move(points);
    pointsChanged();
}

const SeriesSummary& ChartSeries::summary() const {
    // A summary delivered with the points is kept; otherwise it is computed from the values on
    // first call.
    if (!summary_) {
        summary_ = SeriesSummary::of(values());
    }
    return *summary_;
}

const MarkDecimals& ChartSeries::markDecimals() const {
    if (!markDecimals_) {
        markDecimals_ = std::make_shared<const MarkDecimals>(values());
    }
    return *markDecimals_;
}

double ChartSeries::narrowestLabelWidth(const TextMeasure& measure) const {
    if (narrowestLabelWidth_ >= 0.0 && narrowestLabelFont_ == measure.key) {
        return narrowestLabelWidth_;
    }
    narrowestLabelWidth_ =
        empty() || !points_.labels.narrowestWidth ? 0.0 : points_.labels.narrowestWidth(measure);
    narrowestLabelFont_ = measure.key;
    return narrowestLabelWidth_;
}

}  // namespace chart
