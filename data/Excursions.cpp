/*
 * Finds, for one series of readings, the runs lying beyond a high or low limit, and answers range
 * queries about them. The constructor scans the readings once for runs, moves those covering less
 * than the minimum time to a separate list, and then sums each remaining run's covered time into
 * per-side prefix sums and keeps the longest run of each block; the sums need the final run list,
 * hence this order. Queries find the runs touching a range by binary search, clip the first and
 * last to it, and take the whole runs between from the sums and blocks.
 */
#include "data/Excursions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace data {
namespace {

// Runs whose longest is kept per block: a range's longest reads at most two blocks'
// runs one by one.
constexpr std::size_t RunBlock = 256;

}  // namespace

Beyond beyondOf(double value, const Limits& limits) {
    // The high limit is tested first, so a value beyond both limits counts as Above.
    if (limits.high && value > *limits.high) {
        return Beyond::Above;
    }
    if (limits.low && value < *limits.low) {
        return Beyond::Below;
    }
    return Beyond::Within;  // comparisons with a value that is not a number are false
}

ExcursionIndex::ExcursionIndex(ReadingSequence sequence, Series series, const Limits& limits,
                               const ElapsedTime& time)
    : sequence_(std::move(sequence)),
      series_(series),
      column_(series == Series::Temperature ? sequence_.store().TemperatureColumn()
                                            : sequence_.store().HumidityColumn()),
      limits_(limits),
      time_(time),
      size_(sequence_.size()) {
    findRuns();
    leaveOutShortRuns();
    sumRuns();
}

void ExcursionIndex::findRuns() {
    bool open = false;
    for (std::size_t position = 0; position < size_; ++position) {
        const double value = valueAt(position);
        // A reading that is not finite neither opens nor closes a run; a run passes over it.
        if (!std::isfinite(value)) {
            continue;
        }
        const Beyond side = beyondOf(value, limits_);
        // A reading on the run's side extends it, so lastBeyond ends at the run's last finite
        // reading beyond the limit.
        if (open && side == runs_.back().side) {
            runs_.back().lastBeyond = position;
            continue;
        }
        // The first finite reading off the run's side closes it, and the step into that reading
        // still counts as the run's time. Example: values 5, 12, 12, NaN, 11, 8 with a high limit
        // of 10 give one run with first 1, lastBeyond 4 and end 5.
        if (open) {
            runs_.back().end = position;
        }
        // A reading beyond the other limit closes one run and opens the next at the same position;
        // a run never closed keeps end = size_.
        open = side != Beyond::Within;
        if (open) {
            runs_.push_back(Run{position, position, size_, side});
        }
    }
}

void ExcursionIndex::leaveOutShortRuns() {
    // A minimum of 0 or less keeps every run.
    if (limits_.minimumSeconds <= 0) {
        return;
    }
    std::vector<Run> kept;
    for (const Run& run : runs_) {
        // A run's time is counted up to the reading that closed it, or to the last reading if none
        // did.
        const std::int64_t seconds = time_.coveredSeconds(run.first, std::min(run.end, size_ - 1));
        (seconds < limits_.minimumSeconds ? shortRuns_ : kept).push_back(run);
    }
    runs_ = std::move(kept);
}

void ExcursionIndex::sumRuns() {
    // Entry k of each sum is the covered seconds of the first k kept runs on that side.
    aboveBefore_.assign(runs_.size() + 1, 0);
    belowBefore_.assign(runs_.size() + 1, 0);
    seconds_.resize(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        seconds_[i] = time_.coveredSeconds(run.first, std::min(run.end, size_ - 1));
        aboveBefore_[i + 1] = aboveBefore_[i] + (run.side == Beyond::Above ? seconds_[i] : 0);
        belowBefore_[i + 1] = belowBefore_[i] + (run.side == Beyond::Below ? seconds_[i] : 0);
    }
    for (std::size_t block = 0; block * RunBlock < runs_.size(); ++block) {
        std::size_t longest = block * RunBlock;
        const std::size_t end = std::min(runs_.size(), (block + 1) * RunBlock);
        for (std::size_t i = longest + 1; i < end; ++i) {
            // Only a strictly longer run replaces the block's longest, so the first of equals is
            // kept.
            if (seconds_[i] > seconds_[longest]) {
                longest = i;
            }
        }
        longestOfBlock_.push_back(longest);
    }
}

std::int64_t ExcursionIndex::secondsWithin(const Run& run, std::size_t first, std::size_t last,
                                           std::size_t& start) const {
    start = std::max(run.first, first);
    // A run entered in the middle starts at its first finite reading there.
    while (start < run.lastBeyond && !std::isfinite(valueAt(start))) {
        ++start;
    }
    return time_.coveredSeconds(start, std::min(run.end, last));
}

std::pair<std::size_t, std::size_t> ExcursionIndex::runsWithin(const std::vector<Run>& runs,
                                                               std::size_t first,
                                                               std::size_t last) {
    // Runs are sorted and do not overlap, so both bounds are binary searches: lo is the first run
    // with a reading beyond the limit at or after first, and hi the first run starting after last.
    const auto lo = std::partition_point(
        runs.begin(), runs.end(), [first](const Run& run) { return run.lastBeyond < first; });
    const auto hi =
        std::partition_point(lo, runs.end(), [last](const Run& run) { return run.first <= last; });
    return {static_cast<std::size_t>(lo - runs.begin()),
            static_cast<std::size_t>(hi - runs.begin())};
}

std::vector<ExcursionSpan> ExcursionIndex::spansWithin(std::size_t first, std::size_t last) const {
    std::vector<ExcursionSpan> spans;
    if (first > last || last >= size_) {
        return spans;
    }
    const auto [lo, hi] = runsWithin(first, last);
    for (std::size_t i = lo; i < hi; ++i) {
        ExcursionSpan span;
        secondsWithin(runs_[i], first, last, span.start);
        span.stepsEnd = std::min(runs_[i].end, last);
        span.side = runs_[i].side;
        spans.push_back(span);
    }
    return spans;
}

ExcursionStatistics ExcursionIndex::of(std::size_t first, std::size_t last) const {
    ExcursionStatistics out;
    if (first > last || last >= size_) {
        return out;
    }
    const std::int64_t shown = time_.coveredSeconds(first, last);
    // NaN marks a range with no covered time, where no share can be given.
    out.shareWithin = shown > 0 ? 1.0 : std::numeric_limits<double>::quiet_NaN();
    const auto [shortFrom, shortTo] = runsWithin(shortRuns_, first, last);
    // Short runs in the range are counted but add no time.
    out.shorterLeftOut = shortTo - shortFrom;
    const auto [lo, hi] = runsWithin(first, last);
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
            out.longestStartSlot = sequence_.slotAt(start);
        }
    };
    std::size_t start = 0;
    // The first run may start before the range and, when it is the only one, end after it;
    // secondsWithin clips it at both ends.
    const std::int64_t firstSeconds = secondsWithin(runs_[lo], first, last, start);
    add(runs_[lo].side, firstSeconds);
    out.firstStartSlot = sequence_.slotAt(start);
    consider(firstSeconds, start);
    if (hi - lo > 1) {
        // The runs between lie whole within the range.
        out.secondsAbove += aboveBefore_[hi - 1] - aboveBefore_[lo + 1];
        out.secondsBelow += belowBefore_[hi - 1] - belowBefore_[lo + 1];
        for (std::size_t i = lo + 1; i < hi - 1;) {
            // A whole aligned block lying within the middle runs is judged by its stored longest
            // alone; any other run is judged one by one.
            if (i % RunBlock == 0 && i + RunBlock <= hi - 1) {
                const std::size_t longest = longestOfBlock_[i / RunBlock];
                consider(seconds_[longest], runs_[longest].first);
                i += RunBlock;
            } else {
                consider(seconds_[i], runs_[i].first);
                ++i;
            }
        }
        // The last run is clipped at last.
        const std::int64_t lastSeconds = secondsWithin(runs_[hi - 1], first, last, start);
        add(runs_[hi - 1].side, lastSeconds);
        consider(lastSeconds, start);
    }
    if (shown > 0) {
        // The runs' times are times of parts of the range, which never add up to more
        // than the range's own.
        const double beyond = static_cast<double>(out.secondsAbove + out.secondsBelow);
        out.shareWithin = std::clamp(1.0 - beyond / static_cast<double>(shown), 0.0, 1.0);
    }
    return out;
}

std::optional<std::size_t> ExcursionIndex::nextStart(double place) const {
    // Compared as doubles: a place left of the first reading, or far beyond the last,
    // is no position.
    const double after = place + PositionTolerance;
    // The first run starting more than PositionTolerance after place.
    const auto next = std::partition_point(runs_.begin(), runs_.end(), [after](const Run& run) {
        return !(static_cast<double>(run.first) > after);
    });
    if (next == runs_.end()) {
        return std::nullopt;
    }
    return next->first;
}

std::optional<std::size_t> ExcursionIndex::previousStart(double place) const {
    const double before = place - PositionTolerance;
    // The last run starting more than PositionTolerance before place.
    const auto next = std::partition_point(runs_.begin(), runs_.end(), [before](const Run& run) {
        return static_cast<double>(run.first) < before;
    });
    if (next == runs_.begin()) {
        return std::nullopt;
    }
    return std::prev(next)->first;
}

}  // namespace data
