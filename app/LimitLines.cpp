/*
 * Copies the limits that are set for each series onto its chart series as limit lines. It pairs
 * them through data::indexOf with the temperature-then-humidity order that BothLimits uses.
 */
#include "app/LimitLines.h"

#include <vector>

#include "data/ShownFigures.h"

namespace app {

void showLimitLines(const BothLimits& limits, chart::LineSeries& temperature,
                    chart::LineSeries& humidity) {
    // Relies on indexOf giving temperature 0 and humidity 1, the same order as BothLimits.
    chart::LineSeries* series[] = {&temperature, &humidity};
    for (const data::Series which : data::BothSeries) {
        const data::Limits& ends = limits[data::indexOf(which)];
        std::vector<double> lines;
        // The low limit goes before the high one, and unset ends are skipped, so a series with no
        // limits gets an empty list.
        for (const std::optional<double>& limit : {ends.low, ends.high}) {
            if (limit) {
                lines.push_back(*limit);
            }
        }
        series[data::indexOf(which)]->setLimits(std::move(lines));
    }
}

}  // namespace app
