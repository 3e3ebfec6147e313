#pragma once
// The readings day by day, as museum and cold-chain records are kept: one row per
// calendar day that has readings (by the day their labels show), with the share of
// the day covered, each series' minimum and maximum with their readings, the mean
// over time and the time beyond each limit, and the mean kinetic temperature over
// time. A step from a reading to the next belongs to the day of the reading it
// starts from, as its weight and its time do (ElapsedTime). Readings of one day met
// twice (a clock set back across midnight) make one row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/ElapsedTime.h"
#include "data/Excursions.h"
#include "data/ReadingSequence.h"
#include "data/ReadingStatistics.h"
#include "data/SideBySide.h"

namespace data {

struct DaySeries {
    std::size_t counted = 0;  // finite readings
    ExtremeReading minimum;
    ExtremeReading maximum;
    double timeWeightedMean = std::numeric_limits<double>::quiet_NaN();
    // Only with limits: the time covered beyond each.
    std::int64_t secondsAbove = 0;
    std::int64_t secondsBelow = 0;

    // The largest rise or fall within the day: maximum less minimum.
    double range() const { return maximum.value - minimum.value; }
};

struct DayRow {
    std::int64_t day = 0;  // days since day zero, as a date number counts them
    std::size_t readings = 0;
    std::int64_t coveredSeconds = 0;
    DaySeries temperature;
    DaySeries humidity;
    double meanKineticTemperature = std::numeric_limits<double>::quiet_NaN();  // over time

    // The share of the day's 24 hours covered, at most 1 (a day the clock was set
    // back in holds more).
    double coveredShare() const;
    const DaySeries& of(Series series) const {
        return series == Series::Temperature ? temperature : humidity;
    }
};

// Summaries of the runs of consecutive readings of one day, made once, so that the
// table of any run of the sequence merges them and reads the readings of at most
// two partial days.
class DayIndex {
public:
    // The time must be the sequence's and outlive the index.
    DayIndex(ReadingSequence sequence, const ElapsedTime& time,
             const PieceRunner& run = sideBySide(1));
    ~DayIndex();
    DayIndex(const DayIndex&) = delete;
    DayIndex& operator=(const DayIndex&) = delete;

    // The rows of positions first to last in calendar order; the time beyond the
    // limits of each series whose excursions are given (null for none).
    std::vector<DayRow> of(std::size_t first, std::size_t last,
                           const std::array<const ExcursionIndex*, 2>& excursions = {}) const;

    struct Summary;
    struct StepsOfReadings;

private:
    // The summary of positions first to last whose steps before stepsEnd count.
    Summary summarise(std::size_t first, std::size_t last, std::size_t stepsEnd) const;
    // The same for readings of one day, from their weights and covered steps, with
    // the kinetic terms of one thread.
    template <typename Kinetic, typename Steps>
    Summary summariseFrom(std::int64_t day, std::size_t first, std::size_t last,
                          std::size_t stepsEnd, Steps steps, Kinetic& kinetic) const;
    void addTimeBeyond(std::vector<DayRow>& rows, const std::vector<const Summary*>& parts,
                       std::size_t first, std::size_t last,
                       const std::array<const ExcursionIndex*, 2>& excursions) const;

    ReadingSequence sequence_;
    const ElapsedTime& time_;
    std::vector<Summary> runs_;  // in order of position
};

}  // namespace data
