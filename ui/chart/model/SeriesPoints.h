#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/chart/model/MinMaxPyramid.h"
#include "ui/chart/model/Rgb.h"
#include "ui/chart/model/ValueView.h"

namespace chart {

// Measures a text in pixels; the key names the font, so that widths remembered for
// one font are not taken for another. A text of ASCII characters measures as the
// sum of its characters' widths, added in order.
struct TextMeasure {
    std::string key;
    std::function<double(std::string_view)> width;
};

// Labels made when they are asked for, from a point's position in its column.
struct LabelSource {
    std::function<std::string(std::size_t position)> labelAt;
    // A width no label is narrower than, in a given measure.
    std::function<double(const TextMeasure&)> narrowestWidth;
};

// The narrowest a label can be when every label has the given shape: its characters
// with '0' wherever a digit may stand, and perhaps more digits. For an ASCII shape
// that is the shape with the font's narrowest digit everywhere, exactly; for any
// other, a tenth less, for what measuring a whole text may take off.
double narrowestWidthOfShape(const std::string& shape, const TextMeasure& measure);

// A point's colour: the colour of the run of points it falls in.
struct ColourRun {
    std::size_t first = 0;  // the run's first point
    Rgb colour;
};

// The colours of a series' points: one colour for all, or runs kept by the owner of
// the points, read in place.
class ColourRuns {
public:
    ColourRuns() = default;
    explicit ColourRuns(Rgb colour) : single_(colour) {}
    // Runs in order of their first points, the first run's at point 0.
    ColourRuns(const ColourRun* runs, std::size_t count) : runs_(runs), count_(count) {}

    Rgb at(std::size_t index) const;
    // True when every point has the same colour, so that a whole run of segments can
    // be drawn as one.
    bool uniform() const { return count_ <= 1; }

private:
    const ColourRun* runs_ = nullptr;
    std::size_t count_ = 0;
    Rgb single_;
};

// What a series derives from its values: their extremes over any run, and where
// the values that are not finite stand.
struct SeriesSummary {
    MinMaxPyramid extremes;
    std::vector<std::size_t> nonFinite;

    static std::shared_ptr<const SeriesSummary> of(const ValueView& values);
};

// The points a series shows, after Qwt's series data: values through a view,
// labels made on request and each point's colour, wherever they are kept. The owner
// keeps what the view, the labels and the colours read alive for as long as the
// series shows them: the store of a loaded file, chosen slots of it, or the points
// a series was given one by one (OwnPoints). A summary made beforehand spares the
// first paint making it.
struct SeriesPoints {
    std::shared_ptr<const void> owner;
    ValueView values;
    ColourRuns colours;
    LabelSource labels;
    std::shared_ptr<const SeriesSummary> summary;
};

}  // namespace chart
