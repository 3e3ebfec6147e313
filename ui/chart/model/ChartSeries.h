#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/chart/model/LabelPool.h"
#include "ui/chart/model/MinMaxPyramid.h"
#include "ui/chart/model/Rgb.h"

namespace chart {

// What a value mark shows: the point's value, or its label.
enum class MarkStyle { Value, Label };

// The value marks of a series: a framed box above each point in the bottom axis's
// range, joined to the point by a line ArrowLength pixels long.
struct SeriesMarks {
    bool Visible = false;
    MarkStyle Style = MarkStyle::Value;
    int ArrowLength = 8;
};

// Measures a text in pixels; the key names the font, so that widths remembered for
// one font are not taken for another.
struct TextMeasure {
    std::string key;
    std::function<double(std::string_view)> width;
};

// One line series: points in the order they were added, point i at X = i, each with
// a value, a label for the bottom axis and the colour of the segment that ends at it.
class ChartSeries {
public:
    ChartSeries(std::string title, Rgb colour, MarkStyle initialMarkStyle = MarkStyle::Value);

    const std::string& title() const { return title_; }
    Rgb colour() const { return colour_; }
    SeriesMarks& marks() { return marks_; }
    const SeriesMarks& marks() const { return marks_; }

    void clear();
    void reserve(std::size_t points);
    void add(double value, std::string_view label, Rgb colour);

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    double value(std::size_t index) const { return values_[index]; }
    const std::vector<double>& values() const { return values_; }
    std::string_view label(std::size_t index) const { return labels_[index]; }
    Rgb pointColour(std::size_t index) const { return colours_[index]; }

    // The largest finite value, if the series has one.
    bool hasFiniteValue() const { return hasFiniteValue_; }
    double largestFiniteValue() const { return largestFiniteValue_; }

    // True when every point has the same colour, so that a whole run of segments can
    // be drawn as one.
    bool hasUniformColour() const { return uniformColour_; }
    // The indices of the values that are not finite, ascending.
    const std::vector<std::size_t>& nonFiniteIndices() const { return nonFinite_; }
    // Extremes of any run of values; built at the first call after the points change.
    const MinMaxPyramid& extremes() const;
    // The width of the narrowest label; measured at the first call after the points
    // or the font change.
    double narrowestLabelWidth(const TextMeasure& measure) const;

private:
    void pointsChanged();

    std::string title_;
    Rgb colour_;
    SeriesMarks marks_;
    std::vector<double> values_;
    std::vector<Rgb> colours_;
    LabelPool labels_;
    bool hasFiniteValue_ = false;
    double largestFiniteValue_ = 0.0;
    bool uniformColour_ = true;
    std::vector<std::size_t> nonFinite_;

    mutable std::unique_ptr<MinMaxPyramid> extremes_;
    mutable std::string narrowestLabelFont_;
    mutable double narrowestLabelWidth_ = -1.0;
};

}  // namespace chart
