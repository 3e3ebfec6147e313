#include "ui/chart/model/TickRule.h"

#include <cmath>

#include "ui/chart/model/FiniteMath.h"

namespace chart {
namespace {

constexpr double LabelSeparation = 1.10;  // label height plus 10 percent
constexpr int MostTicks = 10'000;

}  // namespace

double valueAxisStep(AxisRange range, double axisLengthPx, double labelHeightPx) {
    if (!(range.maximum > range.minimum) || !std::isfinite(range.minimum) ||
        !std::isfinite(range.maximum) || !(axisLengthPx > 0.0)) {
        return 0.0;
    }
    // A range wider than the largest double is measured in halves.
    const double half = halfWidth(range.minimum, range.maximum);
    const double smallestStep = half / axisLengthPx * labelHeightPx * LabelSeparation * 2.0;
    if (!(smallestStep > 0.0) || !std::isfinite(smallestStep)) {
        return 0.0;
    }
    const double decade = std::pow(10.0, std::floor(std::log10(smallestStep)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        // Rounding in pow can put the decade a hair below the exact step.
        if (factor * decade >= smallestStep * (1.0 - 1e-12)) {
            // Near the largest double the next step up may not exist.
            return std::isfinite(factor * decade) ? factor * decade : 0.0;
        }
    }
    return 0.0;
}

std::vector<double> tickValues(AxisRange range, double step) {
    if (!(step > 0.0)) {
        return {range.minimum};
    }
    std::vector<double> ticks;
    const double first = std::ceil(range.minimum / step - 1e-9);
    const double tolerance = step * 1e-9;
    for (int i = 0; i < MostTicks; ++i) {
        const double value = (first + i) * step;
        // Near the largest double the next multiple may not exist; far from zero a
        // step can be below the values' precision: no further ticks either way.
        if (!std::isfinite(value) || value > range.maximum + tolerance ||
            (!ticks.empty() && !(value > ticks.back()))) {
            break;
        }
        ticks.push_back(value);
    }
    return ticks;
}

}  // namespace chart
