#pragma once
// What is made once from a sequence of readings to answer for any run of it: the
// time it covers, the summaries of its blocks and of its days, so that each answer
// then takes microseconds.

#include <memory>
#include <mutex>

#include "data/DayTable.h"
#include "data/ElapsedTime.h"
#include "data/ReadingSequence.h"
#include "data/ReadingStatistics.h"
#include "data/SideBySide.h"

namespace data {

class ReadingIndexes {
public:
    // Made in pieces by the runner.
    explicit ReadingIndexes(const ReadingSequence& sequence, const PieceRunner& run = sideBySide(1))
        : ReadingIndexes(sequence, std::make_shared<const ElapsedTime>(sequence, run), run) {}
    // The same around the sequence's time, made before.
    ReadingIndexes(const ReadingSequence& sequence, std::shared_ptr<const ElapsedTime> time,
                   const PieceRunner& run)
        : sequence_(sequence), time_(std::move(time)), statistics_(sequence, run, time_.get()) {}

    const ReadingSequence& sequence() const { return sequence_; }
    const ElapsedTime& time() const { return *time_; }
    const StatisticsIndex& statistics() const { return statistics_; }
    // Made apart, after the rest, so that the statistics need not wait for it; by
    // the runner when first asked for (on every useful processor unless given one).
    // A failure leaves it to be made at the next call.
    const DayIndex& days() const { return days(sideBySide(usefulThreads(8))); }
    const DayIndex& days(const PieceRunner& run) const {
        std::call_once(daysMade_, [this, &run] {
            days_ = std::make_unique<DayIndex>(sequence_, *time_, run);
        });
        return *days_;
    }

private:
    ReadingSequence sequence_;
    std::shared_ptr<const ElapsedTime> time_;
    StatisticsIndex statistics_;
    mutable std::once_flag daysMade_;
    mutable std::unique_ptr<DayIndex> days_;
};

}  // namespace data
