/*
 * Works out the time a sequence of readings covers from their date and time numbers, in two passes
 * over pieces of the sequence. The constructor's first pass reads each reading's moment once
 * through a MomentWalk. It keeps the step to the next reading in two bytes, records every step
 * back, feeds all steps to the counts that give the cadence, and keeps runs of equal forward
 * steps. findGaps then tests those runs, or walks again the pieces that kept too many, against
 * local thresholds. The sorted position lists and prefix sums it leaves let range queries answer
 * by binary search, and the per-reading methods read the kept steps, reading dates again only
 * after long steps.
 */
#include "data/ElapsedTime.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "data/DateNumber.h"

namespace data {
namespace {

// Readings a piece of the first pass looks at: a few milliseconds' work.
constexpr std::size_t PieceSize = std::size_t{1} << 17;

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

// Times of at most 2^32 days either way are far from the ends of 64 bits; only
// their sums need care.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
    // Each caller passes a second argument of at least 0 (a drop's or gap's seconds, or a
    // difference of nondecreasing prefix sums), so only overflow upward is tested: a sum past
    // Largest is held at Largest.
    return a > Largest - b ? Largest : a + b;
}

// A step back found in the first pass: the position of the reading earlier than the one before it,
// and how many seconds it fell, kept positive.
struct Drop {
    std::size_t position;
    std::int64_t seconds;
};

// Rounded up: 300,000 readings make 3 pieces, the last holding 37,856.
std::size_t piecesOf(const ReadingSequence& sequence) {
    return (sequence.size() + PieceSize - 1) / PieceSize;
}

// Runs of equal steps a piece keeps, at most: beyond, it is walked again for gaps.
constexpr std::size_t MostRunsOfAPiece = PieceSize / 16;

}  // namespace

// Returns 0 for a reading whose date or time number does not convert; otherwise the seconds to its
// date's start, cached by takeDate, plus the cached second of its time.
std::int64_t MomentWalk::at(std::size_t position) {
    const std::int32_t slot = sequence_.slotAt(position);
    const double date = sequence_.store().Date(slot);
    const double time = sequence_.store().Time(slot);
    if (!isConvertibleDateNumber(date) || !isConvertibleDateNumber(time)) {
        return 0;
    }
    takeDate(date);
    return toDay_ + secondOfDay(time);
}

// The same test as at(), so a reading that at() counts as 0 gives day 0 here too.
std::int64_t MomentWalk::dayAt(std::size_t position) {
    const std::int32_t slot = sequence_.slotAt(position);
    const double date = sequence_.store().Date(slot);
    if (!isConvertibleDateNumber(date) || !isConvertibleDateNumber(sequence_.store().Time(slot))) {
        return 0;
    }
    takeDate(date);
    return toDay_ / 86'400;
}

std::size_t MomentWalk::endOfDay(std::size_t from, std::size_t end, std::int64_t day,
                                 std::int64_t& nextDay) {
    const MeasurementStore& store = sequence_.store();
    for (std::size_t position = from; position < end; ++position) {
        const std::int32_t slot = sequence_.slotAt(position);
        // The date number taken last, with a time that converts: its day again.
        const bool sameDate =
            dateKnown_ && store.Date(slot) == date_ && isConvertibleDateNumber(store.Time(slot));
        // The shortcut skips dayAt's conversions when the date number repeats; a changed date goes
        // through dayAt, which takes the new date for the readings after it.
        const std::int64_t found = sameDate ? toDay_ / 86'400 : dayAt(position);
        if (found != day) {
            // The position returned is the first of the new day, and nextDay lets the caller go on
            // from it without reading it again.
            nextDay = found;
            return position;
        }
    }
    return end;
}

void MomentWalk::takeDate(double date) {
    // Converts only when the date number differs from the one taken last, so a run of readings
    // sharing a date costs one conversion.
    if (!dateKnown_ || !(date == date_)) {
        date_ = date;
        dateKnown_ = true;
        toDay_ = secondsToDayOf(date);
    }
}

std::int64_t MomentWalk::secondOfDay(double timeNumber) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &timeNumber, sizeof bits);
    // The bit pattern is multiplied by a fixed odd constant, and its top TimePlaceBits bits pick
    // one of 256 places. Another time number landing on a taken place replaces it, and since keys
    // are compared bit for bit, the table only saves work and never changes a result.
    const std::size_t place = (bits * 0x9E3779B97F4A7C15ULL) >> (64 - TimePlaceBits);
    // Every place starts as the time number 0's, whose second of the day is 0.
    if (timeKeys_[place] != bits) {
        timeKeys_[place] = bits;
        timeSeconds_[place] = secondOfDayOf(timeNumber);
    }
    return timeSeconds_[place];
}

// Steps forward of one length, one after another: the step to `first` and the
// count - 1 after it.
struct ElapsedTime::StepRun {
    std::size_t first;  // the reading the first step leads to
    // The number of equal steps; 0 only in the marker of a piece to walk again.
    std::size_t count;
    std::int64_t step;
};

ElapsedTime::ElapsedTime(ReadingSequence sequence, const PieceRunner& run)
    : sequence_(std::move(sequence)) {
    // Each piece writes only its own slots of drops, steps and runs and its own range of
    // nextSteps_, so no two pieces share an entry.
    const std::size_t pieces = piecesOf(sequence_);
    std::vector<std::vector<Drop>> drops(pieces);
    std::vector<StepCounts> steps(pieces);
    std::vector<std::vector<StepRun>> runs(pieces);
    // Entry p is the step from reading p to p + 1, so the last entry is never written and stays 0,
    // the last reading's weight.
    nextSteps_.resize(sequence_.size());
    run(pieces, [&](std::size_t piece) {
        // Position 0 has no reading before it, so the first step is the one into position 1; the
        // reading before a piece is read only to give its first step.
        const std::size_t from = std::max<std::size_t>(1, piece * PieceSize);
        const std::size_t to = std::min(sequence_.size(), (piece + 1) * PieceSize);
        MomentWalk moments(sequence_);
        // A one-reading sequence gives its single piece from == to, so the loop does nothing.
        std::int64_t before = from < to ? moments.at(from - 1) : 0;
        std::vector<StepRun>& kept = runs[piece];
        bool keeping = true;
        for (std::size_t position = from; position < to; ++position) {
            const std::int64_t now = moments.at(position);
            const std::int64_t step = now - before;
            before = now;
            // Example: a 300 s step is kept as 300, a 70,000 s one as LongStep, and zero or back
            // steps as 0, so any kept value other than 0 and LongStep is the exact step.
            nextSteps_[position - 1] = step <= 0         ? 0
                                       : step < LongStep ? static_cast<std::uint16_t>(step)
                                                         : LongStep;
            if (step < 0) {
                drops[piece].push_back({position, -step});
            }
            // Every step, back and zero included, goes to the piece's counts, merged below into
            // the cadence.
            steps[piece].add(step);
            // Only forward steps form runs; after a zero or back step, the next forward step
            // cannot extend the run before it because its position no longer follows.
            if (!keeping || step <= 0) {
                continue;
            }
            // Example: forward steps of 60, 60, 60, 3600 and 60 into positions 1 to 5 keep the
            // runs {1, 3, 60}, {4, 1, 3600} and {5, 1, 60}.
            if (!kept.empty() && kept.back().step == step &&
                kept.back().first + kept.back().count == position) {
                ++kept.back().count;
            } else if (kept.size() < MostRunsOfAPiece) {
                kept.push_back({position, 1, step});
            } else {
                // Past MostRunsOfAPiece runs the list is swapped for a single marker and keeping
                // stops, which bounds the memory; findGaps walks that piece again in full.
                keeping = false;
                kept = {{to, 0, 0}};  // marks a piece to walk again
            }
        }
    });
    std::int64_t sum = 0;
    // dropsBefore_[k] sums the drops of the first k steps back, so a range's drops are the
    // difference of two entries.
    dropsBefore_.push_back(0);
    // Pieces are taken in order, and each lists its drops by ascending position, so backward_
    // comes out sorted for the binary searches of stepsWithin.
    for (const std::vector<Drop>& piece : drops) {
        for (const Drop& drop : piece) {
            backward_.push_back(drop.position);
            sum = saturatingSum(sum, drop.seconds);
            dropsBefore_.push_back(sum);
        }
    }
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        steps[0].merge(steps[piece]);
    }
    // An empty sequence has no pieces and keeps a default Cadence.
    cadence_ = pieces > 0 ? steps[0].cadence() : Cadence{};
    findGaps(runs, run);
}

void ElapsedTime::findGaps(const std::vector<std::vector<StepRun>>& runs, const PieceRunner& run) {
    const std::size_t pieces = runs.size();
    std::vector<std::vector<Gap>> found(pieces);
    // With no positive median step, no gaps are found, though the gap sums still get their leading
    // 0 below.
    if (cadence_.medianStep > 0) {
        run(pieces, [&](std::size_t piece) {
            const std::vector<StepRun>& kept = runs[piece];
            // The marker set in the first pass: a single kept run of count 0.
            const bool walkAgain = kept.size() == 1 && kept.front().count == 0;
            if (!walkAgain) {
                for (const StepRun& steps : kept) {
                    // A step that is no gap by the whole sequence's cadence is skipped before the
                    // costlier local test.
                    if (!cadence_.isGap(steps.step)) {
                        continue;
                    }
                    // Within a long run of equal steps, the steps around each are its
                    // own: only those near the run's ends can be gaps.
                    for (std::size_t i = 0; i < steps.count; ++i) {
                        // Example: a run of 20 steps has steps 0 to 7 tested; at i = 8, i becomes
                        // 11 and the increment makes it 12, so steps 12 to 19 are tested and 8 to
                        // 11 skipped.
                        if (i == LocalSteps && steps.count > 2 * LocalSteps + 1) {
                            i = steps.count - LocalSteps - 1;
                            continue;
                        }
                        // first + i is the position of the reading the step leads to, which is how
                        // a gap is recorded.
                        takeIfGap(steps.first + i, steps.step, found[piece]);
                    }
                }
                return;
            }
            const std::size_t from = std::max<std::size_t>(1, piece * PieceSize);
            const std::size_t to = std::min(sequence_.size(), (piece + 1) * PieceSize);
            MomentWalk moments(sequence_);
            std::int64_t before = from < to ? moments.at(from - 1) : 0;
            // Every step is tested, as a piece that kept too many runs has no list to test from.
            for (std::size_t position = from; position < to; ++position) {
                const std::int64_t now = moments.at(position);
                if (cadence_.isGap(now - before)) {
                    takeIfGap(position, now - before, found[piece]);
                }
                before = now;
            }
        });
    }
    std::int64_t sum = 0;
    // gapsBefore_[k] sums the first k gaps' lengths. gapEnds_ comes out ascending because pieces,
    // their runs and each run's positions are all taken in order.
    gapsBefore_.push_back(0);
    for (const std::vector<Gap>& piece : found) {
        for (const Gap& gap : piece) {
            gapEnds_.push_back(gap.after);
            gapSeconds_.push_back(gap.seconds);
            gapCaps_.push_back(gap.cap);
            sum = saturatingSum(sum, gap.seconds);
            gapsBefore_.push_back(sum);
        }
    }
    for (std::size_t gap = 0; gap < gapSeconds_.size(); ++gap) {
        // Gap k falls in block k / GapBlock; a block's first gap opens its entry, and a later gap
        // replaces it only if strictly longer, so the first of equals is kept.
        if (gap % GapBlock == 0) {
            longestOfBlock_.push_back(gap);
        } else if (gapSeconds_[gap] > gapSeconds_[longestOfBlock_.back()]) {
            longestOfBlock_.back() = gap;
        }
    }
}

void ElapsedTime::takeIfGap(std::size_t after, std::int64_t step, std::vector<Gap>& gaps) const {
    const std::int64_t threshold = localThreshold(after);
    // The step must exceed the local threshold, not merely reach it, and that threshold becomes
    // the gap's cap.
    if (step > threshold) {
        gaps.push_back({after, step, threshold});
    }
}

std::int64_t ElapsedTime::localThreshold(std::size_t after) const {
    // The steps forward into the readings from LocalSteps before to LocalSteps after.
    std::array<std::int64_t, 2 * LocalSteps + 1> around{};
    std::size_t count = 0;
    // The steps into the readings from after - LocalSteps to after + LocalSteps, clipped to
    // position 1 and the last reading: at most 17, the gap's own included.
    const std::size_t from = std::max<std::size_t>(1, after > LocalSteps ? after - LocalSteps : 1);
    const std::size_t to = std::min(sequence_.size() - 1, after + LocalSteps);
    for (std::size_t into = from; into <= to; ++into) {
        const std::uint16_t kept = nextSteps_[into - 1];
        // Zero and back steps are left out of the median; a LongStep entry is read again in full.
        if (kept != 0) {
            around[count++] = kept == LongStep ? stepAt(into - 1) : kept;
        }
    }
    // With no forward step around, the threshold is the largest value, so nothing is a gap.
    if (count == 0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // The lower median: for 60, 60, 3600 and 60, index (4 - 1) / 2 = 1 of the sorted 60, 60, 60,
    // 3600 gives 60.
    const auto middle = around.begin() + static_cast<std::ptrdiff_t>((count - 1) / 2);
    std::nth_element(around.begin(), middle, around.begin() + static_cast<std::ptrdiff_t>(count));
    return Cadence::ofMedian(*middle).gapThreshold;
}

std::size_t ElapsedTime::gapBefore(std::size_t position) const {
    // A gap is recorded under the position of the reading after it, so position + 1 is searched
    // for in the sorted gapEnds_.
    const auto at = std::lower_bound(gapEnds_.begin(), gapEnds_.end(), position + 1);
    return at != gapEnds_.end() && *at == position + 1
               ? static_cast<std::size_t>(at - gapEnds_.begin())
               : gapEnds_.size();
}

std::int64_t ElapsedTime::weightAt(std::size_t position) const {
    const std::size_t gap = gapBefore(position);
    // A gap weighs its cap and any other step its length; a back step weighs 0, and stepAt gives 0
    // for the last reading.
    return gap < gapEnds_.size() ? gapCaps_[gap] : std::max<std::int64_t>(0, stepAt(position));
}

std::int64_t ElapsedTime::coveredStepAt(std::size_t position) const {
    return gapBefore(position) < gapEnds_.size() ? 0 : std::max<std::int64_t>(0, stepAt(position));
}

void ElapsedTime::momentsOf(std::size_t from, std::size_t to, double* moments) const {
    MomentWalk walk(sequence_);
    std::int64_t moment = 0;
    for (std::size_t position = from; position < to; ++position) {
        // The range's first reading is always read from its date and time; each later one adds an
        // exact kept step into it, and is read again after a zero, back or long step.
        const std::uint16_t kept = position > from ? nextSteps_[position - 1] : 0;
        moment = kept != 0 && kept != LongStep ? moment + kept : walk.at(position);
        moments[position - from] = static_cast<double>(moment);
    }
}

std::int64_t ElapsedTime::secondsAt(std::size_t position) const {
    return MomentWalk(sequence_).at(position);
}

void ElapsedTime::weightsOf(std::size_t from, std::size_t to, double* weights) const {
    for (std::size_t position = from; position < to; ++position) {
        // A reading weighs its step to the next, so entry position is read, not the step into it
        // as in momentsOf.
        const std::uint16_t kept = nextSteps_[position];
        weights[position - from] = static_cast<double>(
            kept == LongStep ? std::max<std::int64_t>(0, stepAt(position)) : kept);
    }
    // A gap weighs no more than its threshold.
    for (auto gap = std::upper_bound(gapEnds_.begin(), gapEnds_.end(), from);
         gap != gapEnds_.end() && *gap <= to; ++gap) {
        // A gap ending at e follows reading e - 1; upper_bound past from and the test e <= to keep
        // exactly the gaps whose reading before lies from from to to - 1, so the index stays
        // within the output.
        weights[*gap - 1 - from] = static_cast<double>(gapCaps_[gap - gapEnds_.begin()]);
    }
}

void ElapsedTime::coveredStepsOf(std::size_t from, std::size_t to, std::int64_t* covered) const {
    forwardStepsOf(from, to, covered);
    for (auto gap = std::upper_bound(gapEnds_.begin(), gapEnds_.end(), from);
         gap != gapEnds_.end() && *gap <= to; ++gap) {
        // The same gaps as in weightsOf, but a gap covers nothing, so its step is zeroed rather
        // than capped.
        covered[*gap - 1 - from] = 0;
    }
}

void ElapsedTime::forwardStepsOf(std::size_t from, std::size_t to, std::int64_t* steps) const {
    for (std::size_t position = from; position < to; ++position) {
        const std::uint16_t kept = nextSteps_[position];
        steps[position - from] =
            kept == LongStep ? std::max<std::int64_t>(0, stepAt(position)) : kept;
    }
}

std::int64_t ElapsedTime::stepAt(std::size_t position) const {
    // The last reading, or any position past it, has no next reading and takes 0.
    if (position + 1 >= sequence_.size()) {
        return 0;
    }
    MomentWalk moments(sequence_);
    const std::int64_t now = moments.at(position);
    return moments.at(position + 1) - now;
}

std::pair<std::size_t, std::size_t> ElapsedTime::stepsWithin(std::size_t first,
                                                             std::size_t last) const {
    // The steps back whose reading lies after first and at most at last are the steps between
    // consecutive readings of first to last.
    const auto from = std::upper_bound(backward_.begin(), backward_.end(), first);
    const auto to = std::upper_bound(from, backward_.end(), last);
    return {static_cast<std::size_t>(from - backward_.begin()),
            static_cast<std::size_t>(to - backward_.begin())};
}

std::int64_t ElapsedTime::seconds(std::size_t first, std::size_t last) const {
    if (first >= last || last >= sequence_.size()) {
        return 0;
    }
    // Every step forward is the difference of its ends: the sum of all steps is the
    // difference of the run's ends, plus what the steps back took away.
    const auto [from, to] = stepsWithin(first, last);
    // Example: moments 100, 200, 150 and 250 make steps +100, -50 and +100; the ends differ by
    // 150, and the one drop adds 50, giving the 200 of the forward steps.
    const std::int64_t drops = dropsBefore_[to] - dropsBefore_[from];
    const std::int64_t ends = secondsAt(last) - secondsAt(first);
    return std::max<std::int64_t>(0, saturatingSum(ends, drops));
}

std::pair<std::size_t, std::size_t> ElapsedTime::gapsWithin(std::size_t first,
                                                            std::size_t last) const {
    const auto from = std::upper_bound(gapEnds_.begin(), gapEnds_.end(), first);
    const auto to = std::upper_bound(from, gapEnds_.end(), last);
    return {static_cast<std::size_t>(from - gapEnds_.begin()),
            static_cast<std::size_t>(to - gapEnds_.begin())};
}

std::int64_t ElapsedTime::coveredSeconds(std::size_t first, std::size_t last) const {
    const auto [from, to] = gapsWithin(first, last);
    const std::int64_t spanned = seconds(first, last);
    // Each gap within is one of the forward steps seconds() sums, so taking away their lengths
    // leaves the covered steps.
    return std::max<std::int64_t>(0, spanned - (gapsBefore_[to] - gapsBefore_[from]));
}

GapFigures ElapsedTime::gaps(std::size_t first, std::size_t last) const {
    GapFigures figures;
    if (first >= last || last >= sequence_.size()) {
        return figures;
    }
    const auto [from, to] = gapsWithin(first, last);
    figures.count = to - from;
    auto consider = [&](std::size_t gap) {
        if (gapSeconds_[gap] > figures.longestSeconds) {
            figures.longestSeconds = gapSeconds_[gap];
            // The reading before the gap, as gapEnds_ holds the one after.
            figures.longestAfter = gapEnds_[gap] - 1;
        }
    };
    std::size_t gap = from;
    // Gaps up to the first block boundary are taken one by one, then each whole block by its
    // longest, then the rest; in order and with a strict comparison, the first of equals wins.
    for (; gap < to && gap % GapBlock != 0; ++gap) {
        consider(gap);
    }
    for (; gap + GapBlock <= to; gap += GapBlock) {
        consider(longestOfBlock_[gap / GapBlock]);
    }
    for (; gap < to; ++gap) {
        consider(gap);
    }
    return figures;
}

BackwardSteps ElapsedTime::backwardSteps(std::size_t first, std::size_t last) const {
    BackwardSteps steps;
    if (first >= last || last >= sequence_.size()) {
        return steps;
    }
    const auto [from, to] = stepsWithin(first, last);
    steps.count = to - from;
    if (steps.count > 0) {
        // backward_ is sorted, so the range's first entry is its earliest step back.
        steps.firstPosition = backward_[from];
    }
    return steps;
}

}  // namespace data
