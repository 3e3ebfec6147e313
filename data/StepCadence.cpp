#include "data/StepCadence.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace data {

Cadence Cadence::ofMedian(std::int64_t medianStep) {
    Cadence cadence;
    if (medianStep <= 0) {
        return cadence;
    }
    constexpr std::int64_t Minute = 60;
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    cadence.medianStep = medianStep;
    // Longer than 3m and at least m + 60 s: in whole seconds, longer than both 3m
    // and m + 59 s.
    const std::int64_t thrice = medianStep > Largest / 3 ? Largest : 3 * medianStep;
    const std::int64_t minuteMore =
        medianStep > Largest - (Minute - 1) ? Largest : medianStep + (Minute - 1);
    cadence.gapThreshold = std::max(thrice, minuteMore);
    return cadence;
}

namespace {

// Different lengths counted one by one, at most.
constexpr std::size_t MostExactLengths = 4096;

// A length to its first eight binary digits (rounded down); lengths below 256 as
// they are.
std::int64_t roughly(std::int64_t step) {
    int digits = 0;
    for (std::int64_t rest = step; rest > 0; rest >>= 1) {
        ++digits;
    }
    const int dropped = std::max(0, digits - 8);
    return (step >> dropped) << dropped;
}

}  // namespace

void StepCounts::flush() {
    if (pending_ > 0) {
        counts_[coarse_ ? roughly(lastStep_) : lastStep_] += pending_;
        pending_ = 0;
        if (!coarse_ && counts_.size() > MostExactLengths) {
            coarsen();
        }
    }
}

void StepCounts::coarsen() {
    std::unordered_map<std::int64_t, std::uint64_t> rough;
    for (const auto& [step, count] : counts_) {
        rough[roughly(step)] += count;
    }
    counts_ = std::move(rough);
    coarse_ = true;
}

void StepCounts::merge(StepCounts& other) {
    other.flush();
    flush();
    if (other.coarse_ && !coarse_) {
        coarsen();
    }
    for (const auto& [step, count] : other.counts_) {
        counts_[coarse_ ? roughly(step) : step] += count;
    }
    if (!coarse_ && counts_.size() > MostExactLengths) {
        coarsen();
    }
}

Cadence StepCounts::cadence() {
    flush();
    std::vector<std::pair<std::int64_t, std::uint64_t>> byLength(counts_.begin(), counts_.end());
    std::sort(byLength.begin(), byLength.end());
    std::uint64_t total = 0;
    for (const auto& entry : byLength) {
        total += entry.second;
    }
    // The lower middle: the step at index (total - 1) / 2 in order of length.
    const std::uint64_t middle = total == 0 ? 0 : (total - 1) / 2;
    std::uint64_t before = 0;
    for (const auto& [step, count] : byLength) {
        if (before + count > middle) {
            return Cadence::ofMedian(step);
        }
        before += count;
    }
    return Cadence{};
}

}  // namespace data
