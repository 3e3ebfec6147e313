#pragma once
// Times a series spent beyond its limits. An excursion is a run of consecutive
// readings beyond the same limit (above the high one, or below the low one; a reading
// on a limit is within). Readings that are not finite neither start nor end a run.
// It lasts from its first reading's timestamp to the timestamp of the first reading
// back within the limits, or, when none follows in the run looked at, to the last
// reading's.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/MeasurementStore.h"

namespace data {

struct Limits {
    std::optional<double> low;
    std::optional<double> high;
    bool any() const { return low.has_value() || high.has_value(); }
    friend bool operator==(const Limits& a, const Limits& b) {
        return a.low == b.low && a.high == b.high;
    }
};

enum class Beyond : std::uint8_t { Within, Above, Below };
// Where a value lies against the limits; Within for a value that is not finite.
Beyond beyondOf(double value, const Limits& limits);

enum class Series { Temperature, Humidity };

struct ExcursionStatistics {
    std::size_t count = 0;
    std::int64_t secondsAbove = 0;
    std::int64_t secondsBelow = 0;
    // The longest (the first of equals) and the first; slot 0 when there is none.
    std::int64_t longestSeconds = 0;
    std::int32_t longestStartSlot = 0;
    std::int32_t firstStartSlot = 0;
    // The share of the time from the first reading to the last spent within the
    // limits, 0 to 1; not a number when that time is zero.
    double shareWithin = 0.0;
};

// The excursions of one series of one sequence of readings (every record, or a
// group's slots), found once, so that those of any run of the sequence, and the next
// one from any place, take a search and a few thousand steps.
class ExcursionIndex {
public:
    // chosenSlots null: every record in file order. Both must outlive the index.
    ExcursionIndex(const MeasurementStore& store, const std::vector<std::int32_t>* chosenSlots,
                   Series series, const Limits& limits);

    // Of the readings at positions first to last (both included) alone.
    ExcursionStatistics of(std::size_t first, std::size_t last) const;
    // The position where the first excursion starting after `position` starts, or the
    // last one starting before it.
    std::optional<std::size_t> nextStart(std::size_t position) const;
    std::optional<std::size_t> previousStart(std::size_t position) const;
    std::size_t count() const { return runs_.size(); }

private:
    struct Run {
        std::size_t first;       // its first reading
        std::size_t lastBeyond;  // its last finite reading beyond the limit
        std::size_t end;         // the first reading back within, or the sequence's size
        Beyond side;
    };

    std::int32_t slotAt(std::size_t position) const;
    double valueAt(std::size_t position) const;
    std::int64_t secondsAt(std::size_t position) const;
    // The run's time within positions first to last, and where it starts there.
    std::int64_t secondsWithin(const Run& run, std::size_t first, std::size_t last,
                               std::size_t& start) const;

    const MeasurementStore& store_;
    const std::vector<std::int32_t>* chosenSlots_;
    const double* column_;  // the series' column, indexed by slot
    Limits limits_;
    std::size_t size_;
    std::vector<Run> runs_;
    // Whole runs' times, summed from the first for each side, and the longest of each
    // block of runs, so that a range's sums and longest need no walk over every run.
    std::vector<std::int64_t> aboveBefore_;
    std::vector<std::int64_t> belowBefore_;
    std::vector<std::int64_t> seconds_;
    std::vector<std::size_t> longestOfBlock_;
};

}  // namespace data
