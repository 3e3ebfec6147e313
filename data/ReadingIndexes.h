#pragma once
// What is made once from a sequence of readings to answer for any run of it: the
// time it covers, the summaries of its blocks and of its days, so that each answer
// then takes microseconds.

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
        : sequence_(sequence),
          time_(sequence, run),
          statistics_(sequence, run, &time_),
          days_(sequence, time_, run) {}

    const ReadingSequence& sequence() const { return sequence_; }
    const ElapsedTime& time() const { return time_; }
    const StatisticsIndex& statistics() const { return statistics_; }
    const DayIndex& days() const { return days_; }

private:
    ReadingSequence sequence_;
    ElapsedTime time_;
    StatisticsIndex statistics_;
    DayIndex days_;
};

}  // namespace data
