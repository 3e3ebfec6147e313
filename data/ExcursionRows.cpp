// The excursions of a run of readings in full, one row each: what a deviation
// report lists.
#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Excursions.h"

namespace data {
namespace {

// Steps read at a time: a long excursion's steps need no list as long as itself.
constexpr std::size_t StepsAtOnce = std::size_t{1} << 14;

constexpr double SecondsPerHour = 3600.0;

}  // namespace

std::vector<ExcursionRow> ExcursionIndex::rowsWithin(std::size_t first, std::size_t last) const {
    std::vector<ExcursionRow> rows;
    for (const ExcursionSpan& span : spansWithin(first, last)) {
        rows.push_back(rowOf(span));
    }
    return rows;
}

ExcursionRow ExcursionIndex::rowOf(const ExcursionSpan& span) const {
    ExcursionRow row;
    row.series = series_;
    row.side = span.side;
    const bool above = span.side == Beyond::Above;
    row.limit = above ? limits_.high.value_or(0.0) : limits_.low.value_or(0.0);
    row.start = span.start;
    row.end = span.stepsEnd;
    const double ending = valueAt(row.end);
    row.endsWithin = std::isfinite(ending) && beyondOf(ending, limits_) != span.side;
    row.seconds = time_.coveredSeconds(row.start, row.end);
    // How far past the limit a value lies: positive beyond it.
    auto past = [&](double value) { return above ? value - row.limit : row.limit - value; };
    row.extreme = valueAt(row.start);
    row.extremeAt = row.start;
    double held = past(row.extreme);  // the last finite reading's distance
    double beyondSeconds = 0.0;
    std::vector<std::int64_t> steps(std::min(StepsAtOnce, row.end - row.start + 1));
    for (std::size_t from = row.start; from <= row.end; from += steps.size()) {
        const std::size_t to = std::min(row.end + 1, from + steps.size());
        time_.coveredStepsOf(from, std::min(to, row.end), steps.data());
        for (std::size_t position = from; position < to; ++position) {
            const double value = valueAt(position);
            if (std::isfinite(value) && beyondOf(value, limits_) == span.side) {
                held = past(value);
                if (held > past(row.extreme)) {
                    row.extreme = value;
                    row.extremeAt = position;
                }
            }
            if (position < row.end) {
                beyondSeconds += held * static_cast<double>(steps[position - from]);
            }
        }
    }
    row.beyondHours = beyondSeconds / SecondsPerHour;
    return row;
}

}  // namespace data
