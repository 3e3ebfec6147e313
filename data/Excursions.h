#pragma once
// Times a series spent beyond its limits. An excursion is a run of consecutive
// readings beyond the same limit (above the high one, or below the low one; a reading
// on a limit is within). Readings that are not finite neither start nor end a run.
// It lasts from its first reading to the first reading back within the limits, or,
// when none follows in the run looked at, to the last reading; its time is the
// time covered between the two (ElapsedTime: a clock set back adds nothing, and a
// gap in the recording, where nothing was measured, is not counted).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/ElapsedTime.h"
#include "data/ReadingSequence.h"

namespace data {

struct Limits {
    std::optional<double> low;
    std::optional<double> high;
    // An alarm's delay: runs beyond a limit whose time covered is shorter than this
    // (a door opened for ten minutes) are no excursions; 0 counts every run.
    std::int64_t minimumSeconds = 0;
    bool any() const { return low.has_value() || high.has_value(); }
    friend bool operator==(const Limits& a, const Limits& b) {
        return a.low == b.low && a.high == b.high && a.minimumSeconds == b.minimumSeconds;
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
    // The share of the time covered from the first reading to the last spent within
    // the limits, 0 to 1; not a number when that time is zero.
    double shareWithin = 0.0;
    // Runs beyond a limit shorter than the limits' minimum duration, left out of all
    // the above.
    std::size_t shorterLeftOut = 0;
};

// Where an excursion lies within a run of readings: its time is the time covered by
// the steps from the reading at `start` to the one before `stepsEnd`, each step
// from a reading to the next.
struct ExcursionSpan {
    std::size_t start = 0;
    std::size_t stepsEnd = 0;
    Beyond side = Beyond::Within;
};

// One excursion within a run of readings, as a deviation report lists it.
struct ExcursionRow {
    Series series = Series::Temperature;
    Beyond side = Beyond::Above;
    double limit = 0.0;  // the limit it went beyond
    // Its first reading beyond the limit, and the reading that ends it: the first
    // back within (or beyond the other limit), or the run's last reading when none
    // follows there.
    std::size_t start = 0;
    std::size_t end = 0;
    bool endsWithin = false;   // `end` is a reading back within, not the run's last
    std::int64_t seconds = 0;  // the time covered from start to end
    // The reading farthest beyond the limit (the first of equals).
    double extreme = 0.0;
    std::size_t extremeAt = 0;
    // How far beyond, over time: each reading's distance past the limit held until
    // the next reading (for the time covered, as the duration counts it), in the
    // series' unit times hours: degree-hours, or %RH-hours. A reading that is not a
    // number holds the one before it.
    double beyondHours = 0.0;
};

// Readings closer than this share of a reading's width to a place count as at it.
inline constexpr double PositionTolerance = 1e-3;

// The excursions of one series of one sequence of readings, found once, so that
// those of any run of the sequence, and the next one from any place, take a search
// and a few thousand steps.
class ExcursionIndex {
public:
    // The time must be of the same sequence, and outlive the index.
    ExcursionIndex(ReadingSequence sequence, Series series, const Limits& limits,
                   const ElapsedTime& time);

    const Limits& limits() const { return limits_; }
    // Of the readings at positions first to last (both included) alone.
    ExcursionStatistics of(std::size_t first, std::size_t last) const;
    // The position where the first excursion starting right of a place starts, or the
    // last one starting left of it. The place is a position, perhaps between two
    // readings or beyond either end; a start within PositionTolerance of it is at it.
    // Of the readings at positions first to last alone, in order.
    std::vector<ExcursionSpan> spansWithin(std::size_t first, std::size_t last) const;
    // The excursions of the readings at positions first to last alone, in order, in
    // full (ExcursionRows.cpp).
    std::vector<ExcursionRow> rowsWithin(std::size_t first, std::size_t last) const;
    std::optional<std::size_t> nextStart(double place) const;
    std::optional<std::size_t> previousStart(double place) const;
    std::size_t count() const { return runs_.size(); }

private:
    struct Run {
        std::size_t first;       // its first reading
        std::size_t lastBeyond;  // its last finite reading beyond the limit
        std::size_t end;         // the first reading back within, or the sequence's size
        Beyond side;
    };

    void findRuns();
    // Moves the runs shorter than the minimum duration aside.
    void leaveOutShortRuns();
    void sumRuns();
    double valueAt(std::size_t position) const {
        return column_[static_cast<std::size_t>(sequence_.slotAt(position))];
    }
    // The run's time within positions first to last, and where it starts there.
    std::int64_t secondsWithin(const Run& run, std::size_t first, std::size_t last,
                               std::size_t& start) const;
    // The runs with a finite reading beyond the limit within first to last, as
    // indexes into runs_.
    std::pair<std::size_t, std::size_t> runsWithin(std::size_t first, std::size_t last) const {
        return runsWithin(runs_, first, last);
    }
    static std::pair<std::size_t, std::size_t> runsWithin(const std::vector<Run>& runs,
                                                          std::size_t first, std::size_t last);

    // A span's row: the readings it holds walked once.
    ExcursionRow rowOf(const ExcursionSpan& span) const;

    ReadingSequence sequence_;
    Series series_;
    const double* column_;  // the series' column, indexed by slot
    Limits limits_;
    const ElapsedTime& time_;
    std::size_t size_;
    std::vector<Run> runs_;
    std::vector<Run> shortRuns_;  // left out for their minimum duration
    // Whole runs' times, summed from the first for each side, and the longest of each
    // block of runs, so that a range's sums and longest need no walk over every run.
    std::vector<std::int64_t> aboveBefore_;
    std::vector<std::int64_t> belowBefore_;
    std::vector<std::int64_t> seconds_;
    std::vector<std::size_t> longestOfBlock_;
};

}  // namespace data
