#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/chart/model/MarkDecimals.h"
#include "ui/chart/model/OwnPoints.h"
#include "ui/chart/model/SeriesPoints.h"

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

// One line series: points in order, point i at X = i, each with a value, a label
// for the bottom axis and the colour of the segment that ends at it. It reads its
// points through one view (SeriesPoints), whoever keeps them: points shown from
// elsewhere (show()), or points added one by one, which the series keeps in an
// OwnPoints of its own. What it derives from the values (extremes, gaps, the
// largest value) is worked out once, when first asked for.
class ChartSeries {
public:
    ChartSeries(std::string title, Rgb colour, MarkStyle initialMarkStyle = MarkStyle::Value);
    // A series is moved, never copied: its view reads the points it owns.
    ChartSeries(ChartSeries&&) = default;
    ChartSeries& operator=(ChartSeries&&) = default;
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    const std::string& title() const { return title_; }
    Rgb colour() const { return colour_; }
    // Values the series' readings should keep within, each drawn as a dashed line
    // across the plot in the series' colour (at the series' depth in 3D).
    const std::vector<double>& limits() const { return limits_; }
    // Says whether they changed.
    bool setLimits(std::vector<double> limits) {
        const bool changed = limits != limits_;
        limits_ = std::move(limits);
        return changed;
    }
    SeriesMarks& marks() { return marks_; }
    const SeriesMarks& marks() const { return marks_; }

    // Removing all points, and adding one at X = the number before it. Added points
    // replace shown ones.
    void clear();
    void reserve(std::size_t points);
    void add(double value, std::string_view label, Rgb colour);
    // Shows points kept elsewhere in place of any before; takes no memory of its
    // own, so that it cannot fail.
    void show(SeriesPoints points) noexcept;

    std::size_t size() const { return points_.values.size(); }
    bool empty() const { return points_.values.empty(); }
    double value(std::size_t index) const { return points_.values[index]; }
    const ValueView& values() const { return points_.values; }
    std::string label(std::size_t index) const {
        return points_.labels.labelAt ? points_.labels.labelAt(points_.values.positionOf(index))
                                      : std::string();
    }
    Rgb pointColour(std::size_t index) const { return points_.colours.at(index); }

    // The largest finite value, if the series has one.
    bool hasFiniteValue() const { return summary().extremes.overall(values()).any; }
    double largestFiniteValue() const { return summary().extremes.overall(values()).maximum; }

    // True when every point has the same colour, so that a whole run of segments can
    // be drawn as one.
    bool hasUniformColour() const { return points_.colours.uniform(); }
    // The indices of the values that are not finite, ascending.
    const std::vector<std::size_t>& nonFiniteIndices() const { return summary().nonFinite; }
    // Extremes of any run of values.
    const MinMaxPyramid& extremes() const { return summary().extremes; }
    // No label is narrower; worked out once per filling and font.
    double narrowestLabelWidth(const TextMeasure& measure) const;
    // The most decimals value marks show, block by block; made when first asked for.
    const MarkDecimals& markDecimals() const;

private:
    std::vector<double> limits_;
    const SeriesSummary& summary() const;
    void pointsChanged();

    std::string title_;
    Rgb colour_;
    SeriesMarks marks_;

    SeriesPoints points_;
    // The points add() appends to, while the series shows them.
    std::shared_ptr<OwnPoints> own_;

    mutable std::shared_ptr<const SeriesSummary> summary_;
    mutable std::shared_ptr<const MarkDecimals> markDecimals_;
    mutable std::string narrowestLabelFont_;
    mutable double narrowestLabelWidth_ = -1.0;
};

}  // namespace chart
