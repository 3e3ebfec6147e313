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
#include "ui/chart/model/ValueView.h"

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

// Labels made when they are asked for, from a point's position in its column.
struct LabelSource {
    std::function<std::string(std::size_t position)> labelAt;
    // Every label's characters, with '0' wherever a digit may stand: no label is
    // narrower than this shape with its digits the narrowest of the font.
    std::string shape;
};

// What a series derives from its values: their extremes over any run, and where
// the values that are not finite stand.
struct SeriesSummary {
    MinMaxPyramid extremes;
    std::vector<std::size_t> nonFinite;

    static std::shared_ptr<const SeriesSummary> of(const ValueView& values);
};

// Points kept elsewhere, shown without a copy: their values through a view, one
// colour for all, and labels made on request. The owner keeps what the view reads
// alive for as long as the series shows it. A summary made beforehand spares the
// first paint making it.
struct SharedPoints {
    std::shared_ptr<const void> owner;
    ValueView values;
    Rgb colour;
    LabelSource labels;
    std::shared_ptr<const SeriesSummary> summary;
};

// One line series: points in order, point i at X = i, each with a value, a label
// for the bottom axis and the colour of the segment that ends at it. Its points are
// either its own, added one by one, or shared with their owner (show()); either way
// it answers the same questions, and what it derives from the values (extremes,
// gaps, the largest value) is worked out once, when first asked for.
class ChartSeries {
public:
    ChartSeries(std::string title, Rgb colour, MarkStyle initialMarkStyle = MarkStyle::Value);

    const std::string& title() const { return title_; }
    Rgb colour() const { return colour_; }
    SeriesMarks& marks() { return marks_; }
    const SeriesMarks& marks() const { return marks_; }

    // Own points: removing all, and adding one at X = the number before it.
    void clear();
    void reserve(std::size_t points);
    void add(double value, std::string_view label, Rgb colour);
    // Shows shared points in place of any before; takes no memory of its own, so
    // that it cannot fail.
    void show(SharedPoints points) noexcept;

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    double value(std::size_t index) const { return values_[index]; }
    const ValueView& values() const { return values_; }
    std::string label(std::size_t index) const;
    Rgb pointColour(std::size_t index) const;

    // The largest finite value, if the series has one.
    bool hasFiniteValue() const { return summary().extremes.overall(values_).any; }
    double largestFiniteValue() const { return summary().extremes.overall(values_).maximum; }

    // True when every point has the same colour, so that a whole run of segments can
    // be drawn as one.
    bool hasUniformColour() const { return owner_ || colourRuns_.size() <= 1; }
    // The indices of the values that are not finite, ascending.
    const std::vector<std::size_t>& nonFiniteIndices() const { return summary().nonFinite; }
    // Extremes of any run of values.
    const MinMaxPyramid& extremes() const { return summary().extremes; }
    // No label is narrower: the narrowest own label, measured once per filling and
    // font, or the shape of shared labels.
    double narrowestLabelWidth(const TextMeasure& measure) const;

private:
    struct ColourRun {
        std::size_t first;
        Rgb colour;
    };
    const SeriesSummary& summary() const;
    void pointsChanged();

    std::string title_;
    Rgb colour_;
    SeriesMarks marks_;

    ValueView values_;
    std::vector<ColourRun> colourRuns_;
    // Own points.
    std::vector<double> ownValues_;
    LabelPool ownLabels_;
    // Shared points.
    std::shared_ptr<const void> owner_;
    LabelSource sharedLabels_;
    Rgb sharedColour_;

    mutable std::shared_ptr<const SeriesSummary> summary_;
    mutable std::string narrowestLabelFont_;
    mutable double narrowestLabelWidth_ = -1.0;
};

}  // namespace chart
