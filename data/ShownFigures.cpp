/*
 * Gathers for positions first to last everything a chart says of its run: the statistics, spanned
 * and covered seconds, gaps, backward steps, and per series its limits and excursions. Each is
 * read from the indexes; the slots of the longest gap and the first backward step are looked up
 * only when such a step exists.
 */
#include "data/ShownFigures.h"

#include <limits>

namespace data {

ShownFigures shownFigures(const ReadingIndexes& indexes,
                          const std::array<const ExcursionIndex*, 2>& excursions, std::size_t first,
                          std::size_t last) {
    ShownFigures figures;
    figures.first = first;
    figures.last = last;
    figures.statistics = indexes.statistics().of(first, last);
    // A run without readings returns here, so time, gaps and both series keep their defaults:
    // judged false and no limits or excursions.
    if (figures.statistics.readings == 0) {
        return figures;
    }
    figures.elapsedSeconds = indexes.time().seconds(first, last);
    figures.coveredSeconds = indexes.time().coveredSeconds(first, last);
    figures.cadence = indexes.time().cadence();
    figures.gaps = indexes.time().gaps(first, last);
    if (figures.gaps.count > 0) {
        figures.longestGapSlot = indexes.sequence().slotAt(figures.gaps.longestAfter);
    }
    figures.backwardSteps = indexes.time().backwardSteps(first, last);
    if (figures.backwardSteps.count > 0) {
        figures.firstBackwardSlot = indexes.sequence().slotAt(figures.backwardSteps.firstPosition);
    }
    const SeriesStatistics* counted[] = {&figures.statistics.temperature,
                                         &figures.statistics.humidity};
    for (const Series series : BothSeries) {
        const std::size_t i = indexOf(series);
        LimitFigures& limits = figures.series[i];
        // Set before the null check, so a series without limits still says whether it had a
        // counted reading.
        limits.judged = counted[i]->counted > 0;
        if (excursions[i] == nullptr) {
            continue;
        }
        limits.limits = excursions[i]->limits();
        limits.excursions = excursions[i]->of(first, last);
        // Nothing was counted, so the share within is made not a number rather than left as the
        // index gave it.
        if (!limits.judged) {
            limits.excursions.shareWithin = std::numeric_limits<double>::quiet_NaN();
        }
    }
    return figures;
}

}  // namespace data
