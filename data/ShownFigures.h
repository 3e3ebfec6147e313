#pragma once
// Everything said of a run of readings (what a chart shows): its statistics, the
// time it covers and the steps back in time within it, and per series its limits
// and the excursions beyond them. The statistics window, a report and the command
// line all say what this gives, so that they never disagree.

#include <array>
#include <cstdint>

#include "data/ElapsedTime.h"
#include "data/Excursions.h"
#include "data/ReadingIndexes.h"
#include "data/ReadingStatistics.h"

namespace data {

inline constexpr std::array<Series, 2> BothSeries = {Series::Temperature, Series::Humidity};
inline constexpr std::size_t indexOf(Series series) {
    return series == Series::Temperature ? 0 : 1;
}

struct LimitFigures {
    Limits limits;
    // Of the run's readings; all zero without limits.
    ExcursionStatistics excursions;
    // Whether the run has a finite reading of the series to judge against the limits:
    // readings that are all not a number (a failed sensor) are neither within the
    // limits nor beyond them, and their share within is not a number.
    bool judged = false;
};

struct ShownFigures {
    std::size_t first = 1;  // the run, positions in the sequence
    std::size_t last = 0;
    ReadingStatistics statistics;
    // From the first reading to the last, steps forward only: all of them (spanned),
    // and those that are no gap (covered).
    std::int64_t elapsedSeconds = 0;
    std::int64_t coveredSeconds = 0;
    Cadence cadence;  // the whole sequence's, which tells a gap
    GapFigures gaps;
    std::int32_t longestGapSlot = 0;  // the reading before the longest, 0 for none
    BackwardSteps backwardSteps;
    std::int32_t firstBackwardSlot = 0;  // the reading at the first, 0 for none
    std::array<LimitFigures, 2> series;  // temperature's, humidity's

    const LimitFigures& of(Series which) const { return series[indexOf(which)]; }
};

// The figures of positions first to last (none when first > last). A series
// without limits has no excursion index (null).
ShownFigures shownFigures(const ReadingIndexes& indexes,
                          const std::array<const ExcursionIndex*, 2>& excursions, std::size_t first,
                          std::size_t last);

}  // namespace data
