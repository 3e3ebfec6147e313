#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/chart/model/LabelPool.h"
#include "ui/chart/model/SeriesPoints.h"

namespace chart {

// Points a series was given one by one, each with its value, label and colour,
// kept together: the values in one vector, the labels in one pool, the colours as
// runs. It serves them as the points of a loaded file are served, through the same
// view, so that a chart draws both alike.
class OwnPoints {
public:
    void reserve(std::size_t points);
    void append(double value, std::string_view label, Rgb colour);

    std::size_t size() const { return values_.size(); }
    // Read in place: valid until the next point is appended.
    ValueView values() const { return ValueView(values_); }
    ColourRuns colours() const { return ColourRuns(colourRuns_.data(), colourRuns_.size()); }

    // The points as a series shows them; `self` owns this, and the view keeps it.
    static SeriesPoints view(const std::shared_ptr<const OwnPoints>& self);

private:
    std::vector<double> values_;
    LabelPool labels_;
    std::vector<ColourRun> colourRuns_;
};

}  // namespace chart
