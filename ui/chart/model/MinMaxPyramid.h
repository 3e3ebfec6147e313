#pragma once

#include <cstddef>
#include <vector>

#include "ui/chart/model/ValueView.h"

namespace chart {

// The smallest and largest finite value over any run of a series' values, found in
// logarithmic time. Built once per filling of the series; each level keeps the
// extremes of blocks of eight entries of the level below, so the whole pyramid needs
// a seventh of the values' memory.
class MinMaxPyramid {
public:
    struct Extremes {
        bool any = false;  // false when the run holds no finite value
        double minimum = 0.0;
        double maximum = 0.0;
    };

    MinMaxPyramid() = default;
    // Built over the values; the indices of those that are not finite are appended
    // to nonFinite, when given, on the way.
    explicit MinMaxPyramid(const ValueView& values, std::vector<std::size_t>* nonFinite = nullptr);

    // The extremes of values[first..last], both ends included; values must be the
    // ones the pyramid was built from.
    Extremes over(const ValueView& values, std::size_t first, std::size_t last) const;
    // The extremes of all values.
    Extremes overall(const ValueView& values) const;

private:
    struct Level {
        std::vector<double> minimum;
        std::vector<double> maximum;
    };
    static constexpr std::size_t Fan = 8;
    // The extremes of each block of Fan values, reading each value once; notes the
    // positions of values that are not finite.
    static Level firstLevel(const ValueView& values, std::vector<std::size_t>* nonFinite);
    // The levels above the first, each of the one below it.
    void addLevelsAbove();

    void take(Extremes& into, const ValueView& values, std::size_t level, std::size_t index) const;

    std::vector<Level> levels_;  // levels_[0] summarises blocks of Fan values
};

}  // namespace chart
