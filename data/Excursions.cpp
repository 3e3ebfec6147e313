#include "data/Excursions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/DateNumber.h"

namespace data {
namespace {

// Runs whose longest is kept per block: a range's longest reads at most two blocks'
// runs one by one.
constexpr std::size_t RunBlock = 256;

}  // namespace

Beyond beyondOf(double value, const Limits& limits) {
    if (limits.high && value > *limits.high) {
        return Beyond::Above;
    }
    if (limits.low && value < *limits.low) {
        return Beyond::Below;
    }
    return Beyond::Within;  // comparisons with a value that is not a number are false
}

ExcursionIndex::ExcursionIndex(const MeasurementStore& store,
                               const std::vector<std::int32_t>* chosenSlots, Series series,
                               const Limits& limits)
    : store_(store),
      chosenSlots_(chosenSlots),
      column_(series == Series::Temperature ? store.TemperatureColumn() : store.HumidityColumn()),
      limits_(limits),
      size_(chosenSlots ? chosenSlots->size() : static_cast<std::size_t>(store.RecordCount())) {
    bool open = false;
    for (std::size_t position = 0; position < size_; ++position) {
        const double value = valueAt(position);
        if (!std::isfinite(value)) {
            continue;
        }
        const Beyond side = beyondOf(value, limits_);
        if (open && side == runs_.back().side) {
            runs_.back().lastBeyond = position;
            continue;
        }
        if (open) {
            runs_.back().end = position;
        }
        open = side != Beyond::Within;
        if (open) {
            runs_.push_back(Run{position, position, size_, side});
        }
    }
    aboveBefore_.assign(runs_.size() + 1, 0);
    belowBefore_.assign(runs_.size() + 1, 0);
    seconds_.resize(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        seconds_[i] = secondsAt(std::min(run.end, size_ - 1)) - secondsAt(run.first);
        aboveBefore_[i + 1] = aboveBefore_[i] + (run.side == Beyond::Above ? seconds_[i] : 0);
        belowBefore_[i + 1] = belowBefore_[i] + (run.side == Beyond::Below ? seconds_[i] : 0);
    }
    for (std::size_t block = 0; block * RunBlock < runs_.size(); ++block) {
        std::size_t longest = block * RunBlock;
        const std::size_t end = std::min(runs_.size(), (block + 1) * RunBlock);
        for (std::size_t i = longest + 1; i < end; ++i) {
            if (seconds_[i] > seconds_[longest]) {
                longest = i;
            }
        }
        longestOfBlock_.push_back(longest);
    }
}

std::int32_t ExcursionIndex::slotAt(std::size_t position) const {
    return chosenSlots_ ? (*chosenSlots_)[position] : static_cast<std::int32_t>(position + 1);
}

double ExcursionIndex::valueAt(std::size_t position) const {
    return column_[static_cast<std::size_t>(slotAt(position))];
}

std::int64_t ExcursionIndex::secondsAt(std::size_t position) const {
    const std::int32_t slot = slotAt(position);
    const double date = store_.Date(slot);
    const double time = store_.Time(slot);
    // A reading without a date has no time; it counts as day zero's start.
    if (!isConvertibleDateNumber(date) || !isConvertibleDateNumber(time)) {
        return 0;
    }
    return secondsOfLabel(date, time);
}

std::int64_t ExcursionIndex::secondsWithin(const Run& run, std::size_t first, std::size_t last,
                                           std::size_t& start) const {
    start = std::max(run.first, first);
    // A run entered in the middle starts at its first finite reading there.
    while (start < run.lastBeyond && !std::isfinite(valueAt(start))) {
        ++start;
    }
    return secondsAt(std::min(run.end, last)) - secondsAt(start);
}

ExcursionStatistics ExcursionIndex::of(std::size_t first, std::size_t last) const {
    ExcursionStatistics out;
    if (first > last || last >= size_) {
        return out;
    }
    const std::int64_t shown = secondsAt(last) - secondsAt(first);
    out.shareWithin = shown > 0 ? 1.0 : std::numeric_limits<double>::quiet_NaN();
    // The runs with a finite reading beyond the limit within first to last.
    const auto lo = static_cast<std::size_t>(
        std::partition_point(runs_.begin(), runs_.end(),
                             [first](const Run& run) { return run.lastBeyond < first; }) -
        runs_.begin());
    const auto hi = static_cast<std::size_t>(
        std::partition_point(runs_.begin(), runs_.end(),
                             [last](const Run& run) { return run.first <= last; }) -
        runs_.begin());
    if (lo >= hi) {
        return out;
    }
    out.count = hi - lo;
    auto add = [&out](Beyond side, std::int64_t seconds) {
        (side == Beyond::Above ? out.secondsAbove : out.secondsBelow) += seconds;
    };
    auto consider = [&out, this](std::int64_t seconds, std::size_t start) {
        if (out.longestStartSlot == 0 || seconds > out.longestSeconds) {
            out.longestSeconds = seconds;
            out.longestStartSlot = slotAt(start);
        }
    };
    std::size_t start = 0;
    const std::int64_t firstSeconds = secondsWithin(runs_[lo], first, last, start);
    add(runs_[lo].side, firstSeconds);
    out.firstStartSlot = slotAt(start);
    consider(firstSeconds, start);
    if (hi - lo > 1) {
        // The runs between lie whole within the range.
        out.secondsAbove += aboveBefore_[hi - 1] - aboveBefore_[lo + 1];
        out.secondsBelow += belowBefore_[hi - 1] - belowBefore_[lo + 1];
        for (std::size_t i = lo + 1; i < hi - 1;) {
            if (i % RunBlock == 0 && i + RunBlock <= hi - 1) {
                const std::size_t longest = longestOfBlock_[i / RunBlock];
                consider(seconds_[longest], runs_[longest].first);
                i += RunBlock;
            } else {
                consider(seconds_[i], runs_[i].first);
                ++i;
            }
        }
        const std::int64_t lastSeconds = secondsWithin(runs_[hi - 1], first, last, start);
        add(runs_[hi - 1].side, lastSeconds);
        consider(lastSeconds, start);
    }
    if (shown > 0) {
        out.shareWithin = 1.0 - static_cast<double>(out.secondsAbove + out.secondsBelow) /
                                    static_cast<double>(shown);
    }
    return out;
}

std::optional<std::size_t> ExcursionIndex::nextStart(std::size_t position) const {
    const auto next = std::partition_point(
        runs_.begin(), runs_.end(), [position](const Run& run) { return run.first <= position; });
    if (next == runs_.end()) {
        return std::nullopt;
    }
    return next->first;
}

std::optional<std::size_t> ExcursionIndex::previousStart(std::size_t position) const {
    const auto next = std::partition_point(
        runs_.begin(), runs_.end(), [position](const Run& run) { return run.first < position; });
    if (next == runs_.begin()) {
        return std::nullopt;
    }
    return std::prev(next)->first;
}

}  // namespace data
