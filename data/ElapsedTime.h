#pragma once
// The time readings cover, with a clock that may have been set back during the
// recording (a battery change, a correction, the autumn clock change). Time is
// added step by step between consecutive readings of the sequence: a step forward
// adds its length, a step back in time (a reading earlier than the one before it)
// and a step between equal timestamps add nothing. So no duration worked out from
// it is ever negative, and the time of any part of a run is never more than the
// time of the whole run. A step forward longer than the readings' cadence allows,
// both over the whole run (StepCadence) and among the steps around it, is a gap:
// time spanned counts it, time covered does not.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/ReadingSequence.h"
#include "data/SideBySide.h"
#include "data/StepCadence.h"

namespace data {

// The steps back in time within a run of readings: how many, and the position of
// the reading at the first (the one earlier than the reading before it).
struct BackwardSteps {
    std::size_t count = 0;
    std::size_t firstPosition = 0;  // only when count > 0
};

// The moments of readings read one after another, in whole seconds since day zero:
// a reading's date is mostly the one before it, whose seconds are kept. Readings
// whose date or time cannot be converted (which a load refuses) count as day zero's
// start.
class MomentWalk {
public:
    explicit MomentWalk(const ReadingSequence& sequence) : sequence_(sequence) {}
    std::int64_t at(std::size_t position);
    // The calendar day of a reading, as dayOfMoment(at(position)) gives it, from its
    // date alone: a time of day never reaches the next day.
    std::int64_t dayAt(std::size_t position);
    // The first position from `from` on, before `end`, whose day is not `day`
    // (`end` if none), and that position's day in `nextDay`: a run of one day read
    // in one loop, where most readings repeat the date number before them.
    std::size_t endOfDay(std::size_t from, std::size_t end, std::int64_t day,
                         std::int64_t& nextDay);

private:
    // A logger reads at the same times of day every day: the seconds of the time
    // numbers met lately are looked up, each the conversion's own.
    std::int64_t secondOfDay(double timeNumber);
    void takeDate(double date);

    const ReadingSequence& sequence_;
    double date_ = 0.0;
    bool dateKnown_ = false;
    std::int64_t toDay_ = 0;
    static constexpr int TimePlaceBits = 8;
    std::array<std::uint64_t, std::size_t{1} << TimePlaceBits> timeKeys_{};
    std::array<std::int64_t, std::size_t{1} << TimePlaceBits> timeSeconds_{};
};

// The calendar day of a moment, in days since day zero.
inline std::int64_t dayOfMoment(std::int64_t moment) {
    return moment / 86'400 - (moment % 86'400 < 0 ? 1 : 0);
}

// The gaps within a run of readings: how many, and the longest (the first of
// equals) with the position of the reading before it.
struct GapFigures {
    std::size_t count = 0;
    std::int64_t longestSeconds = 0;
    std::size_t longestAfter = 0;  // the reading the longest follows; only when count > 0
};

class ElapsedTime {
public:
    // Reads every reading's timestamp once, in pieces by the runner. Readings whose
    // date or time cannot be converted (which a load refuses) count as day zero's
    // start.
    explicit ElapsedTime(ReadingSequence sequence, const PieceRunner& run = sideBySide(1));

    // The moment a reading's label shows, in whole seconds since day zero.
    std::int64_t secondsAt(std::size_t position) const;
    // The same of the readings from `from` to before `to`, many in turn: each from
    // the one before and the step kept in the first pass where that step was
    // forward and short, read again where it was not.
    void momentsOf(std::size_t from, std::size_t to, double* moments) const;
    // The time a reading stands for when readings are weighed by time: the step to
    // the next reading, a gap no more than its threshold, a step back nothing, and
    // the last reading nothing.
    std::int64_t weightAt(std::size_t position) const;
    // The weights of the readings from `from` to before `to`, as weightAt() gives
    // them, read from the steps kept in the first pass.
    void weightsOf(std::size_t from, std::size_t to, double* weights) const;
    // The steps forward from the readings from `from` to before `to` to the next
    // ones, read from the steps kept in the first pass: 0 for a step back or none.
    void forwardStepsOf(std::size_t from, std::size_t to, std::int64_t* steps) const;
    // The step from a reading to the next that counts as covered time: a step forward
    // that is no gap; nothing for the last reading. Many in turn with coveredStepsOf.
    std::int64_t coveredStepAt(std::size_t position) const;
    void coveredStepsOf(std::size_t from, std::size_t to, std::int64_t* covered) const;
    // The time from the reading at `first` to the one at `last`: the sum of the steps
    // forward between consecutive readings; 0 when first >= last.
    std::int64_t seconds(std::size_t first, std::size_t last) const;
    // The steps back in time between consecutive readings of first to last.
    BackwardSteps backwardSteps(std::size_t first, std::size_t last) const;

    std::size_t size() const { return sequence_.size(); }

    // The cadence of the whole sequence, and the gaps it gives.
    const Cadence& cadence() const { return cadence_; }
    // The time from first to last less the gaps within it.
    std::int64_t coveredSeconds(std::size_t first, std::size_t last) const;
    GapFigures gaps(std::size_t first, std::size_t last) const;
    // The position of the reading after each gap, in order.
    const std::vector<std::size_t>& gapEnds() const { return gapEnds_; }

private:
    // The steps back whose reading lies after `first` and at most at `last`, as
    // indexes into backward_.
    std::pair<std::size_t, std::size_t> stepsWithin(std::size_t first, std::size_t last) const;
    // The gaps whose reading after lies after `first` and at most at `last`.
    std::pair<std::size_t, std::size_t> gapsWithin(std::size_t first, std::size_t last) const;
    struct StepRun;
    struct Gap {
        std::size_t after;
        std::int64_t seconds;
        std::int64_t cap;  // the weight it gives: its threshold
    };
    // A step forward is judged by the steps around it too: a gap is longer than the
    // threshold of the median of the steps into the LocalSteps readings either side
    // and its own, so that a logger whose cadence changes from minutes to hours
    // leaves no gap between its hourly readings.
    static constexpr std::size_t LocalSteps = 8;
    std::int64_t localThreshold(std::size_t after) const;
    void takeIfGap(std::size_t after, std::int64_t step, std::vector<Gap>& gaps) const;
    // The index of the gap between a reading and the next; gapEnds_.size() if none.
    std::size_t gapBefore(std::size_t position) const;
    // The gaps from the runs of equal steps found in the first pass; the pieces with
    // too many runs to keep are walked again.
    void findGaps(const std::vector<std::vector<StepRun>>& runs, const PieceRunner& run);
    // The step from the reading at a position to the next; 0 for the last.
    std::int64_t stepAt(std::size_t position) const;

    ReadingSequence sequence_;
    // The step from each reading to the next in whole seconds, as the statistics
    // weigh readings by it: 0 for a step back or none, LongStep for a step of 18 h
    // or more, which is read again. Two bytes a reading spare the statistics'
    // pass a second reading of every date and time.
    static constexpr std::uint16_t LongStep = 0xFFFF;
    std::vector<std::uint16_t> nextSteps_;
    // The position of each reading earlier than the one before it, in order, and
    // the sum of the drops of those before each (saturating).
    std::vector<std::size_t> backward_;
    std::vector<std::int64_t> dropsBefore_;
    Cadence cadence_;
    // The position of the reading after each gap, the gap's length, and the sum of
    // the lengths of those before each (saturating).
    std::vector<std::size_t> gapEnds_;
    std::vector<std::int64_t> gapSeconds_;
    std::vector<std::int64_t> gapCaps_;
    std::vector<std::int64_t> gapsBefore_;
    // The longest gap of each block of GapBlock gaps (the first of equals), so that a
    // range's longest needs no walk over many gaps.
    static constexpr std::size_t GapBlock = 256;
    std::vector<std::size_t> longestOfBlock_;
};

}  // namespace data
