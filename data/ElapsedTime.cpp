#include "data/ElapsedTime.h"

#include <algorithm>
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
    return a > Largest - b ? Largest : a + b;
}

struct Drop {
    std::size_t position;
    std::int64_t seconds;
};

// The moments of readings read one after another: a reading's date is mostly the
// one before it, whose seconds are kept.
class MomentsInTurn {
public:
    explicit MomentsInTurn(const ReadingSequence& sequence) : sequence_(sequence) {}

    std::int64_t at(std::size_t position) {
        const std::int32_t slot = sequence_.slotAt(position);
        const double date = sequence_.store().Date(slot);
        const double time = sequence_.store().Time(slot);
        if (!isConvertibleDateNumber(date) || !isConvertibleDateNumber(time)) {
            return 0;
        }
        if (!(date == date_)) {
            date_ = date;
            toDay_ = secondsToDayOf(date);
        }
        return toDay_ + secondOfDayOf(time);
    }

private:
    const ReadingSequence& sequence_;
    double date_ = std::numeric_limits<double>::quiet_NaN();
    std::int64_t toDay_ = 0;
};

}  // namespace

ElapsedTime::ElapsedTime(ReadingSequence sequence, const PieceRunner& run)
    : sequence_(std::move(sequence)) {
    const std::size_t size = sequence_.size();
    const std::size_t pieces = (size + PieceSize - 1) / PieceSize;
    std::vector<std::vector<Drop>> drops(pieces);
    run(pieces, [&](std::size_t piece) {
        const std::size_t from = std::max<std::size_t>(1, piece * PieceSize);
        const std::size_t to = std::min(size, (piece + 1) * PieceSize);
        MomentsInTurn moments(sequence_);
        std::int64_t before = from < to ? moments.at(from - 1) : 0;
        for (std::size_t position = from; position < to; ++position) {
            const std::int64_t now = moments.at(position);
            if (now < before) {
                drops[piece].push_back({position, before - now});
            }
            before = now;
        }
    });
    std::int64_t sum = 0;
    dropsBefore_.push_back(0);
    for (const std::vector<Drop>& piece : drops) {
        for (const Drop& drop : piece) {
            backward_.push_back(drop.position);
            sum = saturatingSum(sum, drop.seconds);
            dropsBefore_.push_back(sum);
        }
    }
}

std::int64_t ElapsedTime::secondsAt(std::size_t position) const {
    const MeasurementStore& store = sequence_.store();
    const std::int32_t slot = sequence_.slotAt(position);
    const double date = store.Date(slot);
    const double time = store.Time(slot);
    if (!isConvertibleDateNumber(date) || !isConvertibleDateNumber(time)) {
        return 0;
    }
    return secondsOfLabel(date, time);
}

std::pair<std::size_t, std::size_t> ElapsedTime::stepsWithin(std::size_t first,
                                                             std::size_t last) const {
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
    const std::int64_t drops = dropsBefore_[to] - dropsBefore_[from];
    const std::int64_t ends = secondsAt(last) - secondsAt(first);
    return std::max<std::int64_t>(0, saturatingSum(ends, drops));
}

BackwardSteps ElapsedTime::backwardSteps(std::size_t first, std::size_t last) const {
    BackwardSteps steps;
    if (first >= last || last >= sequence_.size()) {
        return steps;
    }
    const auto [from, to] = stepsWithin(first, last);
    steps.count = to - from;
    if (steps.count > 0) {
        steps.firstPosition = backward_[from];
    }
    return steps;
}

}  // namespace data
