#include "data/Excursions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/DateNumber.h"
#include "data/DtsFixtures.h"

namespace {

using fixtures::hourlyReadings;
using fixtures::reading;
using fixtures::sequenceOf;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The excursions of a sequence with the time they need.
struct Excursions {
    data::ElapsedTime time;
    data::ExcursionIndex index;
    Excursions(const data::ReadingSequence& sequence, const data::Limits& limits,
               data::Series series = data::Series::Temperature)
        : time(sequence), index(sequence, series, limits, time) {}
};

data::ExcursionStatistics excursionsOf(const data::ReadingSequence& sequence,
                                       const data::Limits& limits, std::size_t first,
                                       std::size_t last) {
    return Excursions(sequence, limits).index.of(first, last);
}

constexpr std::int64_t Hour = 3600;

TEST(ExcursionsTest, RunsBeyondALimitOnSmallSeries) {
    const data::Limits both{10.0, 20.0};
    struct Case {
        const char* name;
        std::vector<double> values;
        data::Limits limits;
        std::size_t count;
        std::int64_t above, below, longest;
        std::int32_t longestSlot, firstSlot;
        double shareWithin;
    };
    const Case cases[] = {
        {"starts and ends outside",
         {25, 25, 15, 15, 25},
         both,
         2,
         2 * Hour,
         0,
         2 * Hour,
         1,
         1,
         0.5},
        {"touching a limit exactly", {15, 20, 10, 15}, both, 0, 0, 0, 0, 0, 0, 1.0},
        {"a single reading out", {15, 21, 15}, both, 1, Hour, 0, Hour, 2, 2, 0.5},
        {"not a number inside a run",
         {15, 25, NaN, 25, 15},
         both,
         1,
         3 * Hour,
         0,
         3 * Hour,
         2,
         2,
         0.25},
        {"no limits", {1, 100}, data::Limits{}, 0, 0, 0, 0, 0, 0, 1.0},
        {"only a low limit",
         {5, 15, 100, 5},
         data::Limits{10.0, std::nullopt},
         2,
         0,
         Hour,
         Hour,
         1,
         1,
         2.0 / 3.0},
        {"only a high limit",
         {5, 25, 25, -50},
         data::Limits{std::nullopt, 20.0},
         1,
         2 * Hour,
         0,
         2 * Hour,
         2,
         2,
         1.0 / 3.0},
        {"straight from above to below", {25, 5, 15}, both, 2, Hour, Hour, Hour, 1, 1, 0.0},
    };
    for (const Case& c : cases) {
        const data::ReadingSequence hourly = sequenceOf(hourlyReadings(c.values));
        const data::ExcursionStatistics s = excursionsOf(hourly, c.limits, 0, c.values.size() - 1);
        EXPECT_EQ(s.count, c.count) << c.name;
        EXPECT_EQ(s.secondsAbove, c.above) << c.name;
        EXPECT_EQ(s.secondsBelow, c.below) << c.name;
        EXPECT_EQ(s.longestSeconds, c.longest) << c.name;
        EXPECT_EQ(s.longestStartSlot, c.longestSlot) << c.name;
        EXPECT_EQ(s.firstStartSlot, c.firstSlot) << c.name;
        EXPECT_DOUBLE_EQ(s.shareWithin, c.shareWithin) << c.name;
    }
}

// A run cut by the shown range counts from the first shown reading to the last.
TEST(ExcursionsTest, ARunCutByTheRangeCountsWithinIt) {
    const data::ReadingSequence hourly = sequenceOf(hourlyReadings({15, 25, 25, 25, 15}));
    const data::ExcursionStatistics s = excursionsOf(hourly, {10.0, 20.0}, 2, 3);
    EXPECT_EQ(s.count, 1u);
    EXPECT_EQ(s.secondsAbove, Hour);
    EXPECT_EQ(s.firstStartSlot, 3);
    EXPECT_DOUBLE_EQ(s.shareWithin, 0.0);
    EXPECT_EQ(excursionsOf(hourly, {10.0, 20.0}, 4, 4).count, 0u);
    EXPECT_TRUE(std::isnan(excursionsOf(hourly, {10.0, 20.0}, 2, 2).shareWithin))
        << "no time shown, no share of it";
}

// A range that starts on a reading that is not a number inside an excursion counts
// the excursion from the first finite reading beyond the limit, not from the gap.
TEST(ExcursionsTest, ARangeStartingOnAGapInARunCountsFromItsNextReading) {
    const data::ReadingSequence hourly = sequenceOf(hourlyReadings({15, 25, NaN, NaN, 25, 25, 15}));
    const data::ExcursionStatistics s = excursionsOf(hourly, {10.0, 20.0}, 2, 6);
    EXPECT_EQ(s.count, 1u);
    EXPECT_EQ(s.secondsAbove, 2 * Hour);
    EXPECT_EQ(s.firstStartSlot, 5);
}

// Humidity's excursions are found in the humidity column: the temperatures here
// never leave the limits, the humidities do twice.
TEST(ExcursionsTest, HumidityExcursionsAreThoseOfTheHumidities) {
    const std::vector<double> humidities = {50, 70, 70, 50, 20, 50};
    const data::ReadingSequence hourly = sequenceOf(hourlyReadings(
        humidities.size(), [](std::size_t) { return 50.0; },
        [&](std::size_t i) { return humidities[i]; }, [](std::size_t) { return 1; }));
    const Excursions humidity(hourly, {30.0, 60.0}, data::Series::Humidity);
    const data::ExcursionStatistics s = humidity.index.of(0, 5);
    EXPECT_EQ(s.count, 2u);
    EXPECT_EQ(s.secondsAbove, 2 * Hour);
    EXPECT_EQ(s.secondsBelow, Hour);
    EXPECT_EQ(Excursions(hourly, {30.0, 60.0}).index.count(), 0u);
}

// A clock set back during an excursion (the autumn clock change, a correction):
// the step back adds nothing, so no time is negative and no share above 1. Equal
// timestamps add nothing either, and neither does a gap in the recording.
TEST(ExcursionsTest, AClockSetBackOrAGapAddsNoTime) {
    struct Case {
        const char* name;
        std::vector<double> hours;  // each reading's time, in hours from the first day
        std::vector<double> temperatures;
        std::int64_t above, longest;
        double shareWithin;
    };
    const Case cases[] = {
        // Set back two days after 02:00, the logger reading on every hour.
        {"set back inside a run",
         {0, 1, 2, -45, -44, -43},
         {15, 25, 25, 25, 25, 15},
         3 * Hour,
         3 * Hour,
         0.25},
        {"the last reading earlier than the first",
         {0, 1, 2, -40},
         {25, 25, 15, 15},
         2 * Hour,
         2 * Hour,
         0.0},
        {"equal timestamps", {0, 1, 1, 1, 2}, {15, 25, 25, 15, 15}, 0, 0, 1.0},
        {"three days stopped inside a run",
         {0, 1, 2, 3, 75, 76, 77},
         {15, 25, 25, 25, 25, 15, 15},
         3 * Hour,
         3 * Hour,
         0.4},
    };
    for (const Case& c : cases) {
        std::vector<data::DtsRecord> records;
        for (std::size_t i = 0; i < c.hours.size(); ++i) {
            const double day = fixtures::HourlyFirstDay + std::floor(c.hours[i] / 24);
            const double hour = c.hours[i] - std::floor(c.hours[i] / 24) * 24;
            records.push_back(reading(c.temperatures[i], 50.0, 1, day, hour / 24.0));
        }
        const data::ExcursionStatistics s =
            excursionsOf(sequenceOf(records), {10.0, 20.0}, 0, records.size() - 1);
        EXPECT_EQ(s.secondsAbove, c.above) << c.name;
        EXPECT_EQ(s.longestSeconds, c.longest) << c.name;
        EXPECT_DOUBLE_EQ(s.shareWithin, c.shareWithin) << c.name;
    }
}

// An alarm's delay: a run beyond a limit shorter than the minimum duration (a door
// opened for ten minutes) is no excursion: not counted, not timed, not visited; the
// runs left out are counted apart. A long run cut by the range still counts.
TEST(ExcursionsTest, RunsShorterThanTheMinimumDurationAreLeftOut) {
    // Every ten minutes: one reading above 8 at 00:30, six from 02:00 to 02:50.
    std::vector<double> hours, temperatures;
    for (int i = 0; i < 24; ++i) {
        hours.push_back(i / 6.0);
        temperatures.push_back(i == 3 || (i >= 12 && i < 18) ? 9.0 : 5.0);
    }
    const data::ReadingSequence sequence =
        sequenceOf(fixtures::readingsAtHours(hours, temperatures));
    const data::ElapsedTime time(sequence);
    data::Limits limits{2.0, 8.0};
    limits.minimumSeconds = 15 * 60;
    const data::ExcursionIndex index(sequence, data::Series::Temperature, limits, time);
    const data::ExcursionStatistics all = index.of(0, 23);
    EXPECT_EQ(all.count, 1u);
    EXPECT_EQ(all.shorterLeftOut, 1u);
    EXPECT_EQ(all.secondsAbove, Hour);
    EXPECT_EQ(all.firstStartSlot, 13);
    EXPECT_DOUBLE_EQ(all.shareWithin, 1.0 - 3600.0 / (23 * 600.0));
    EXPECT_EQ(index.nextStart(0.0), std::optional<std::size_t>(12));
    EXPECT_EQ(index.previousStart(11.0), std::nullopt);
    // Cut to its first twenty minutes, the long run is still an excursion.
    const data::ExcursionStatistics cut = index.of(0, 14);
    EXPECT_EQ(cut.count, 1u);
    EXPECT_EQ(cut.secondsAbove, 20 * 60);
    // Without a delay, both count.
    EXPECT_EQ(excursionsOf(sequence, {2.0, 8.0}, 0, 23).count, 2u);
}

// Every run of positions walked reading by reading, as the definition reads; the
// time up to each reading is the sum of the steps forward before it.
data::ExcursionStatistics walked(const data::ReadingSequence& sequence,
                                 const std::vector<std::int64_t>& timeUpTo,
                                 const data::Limits& limits, std::size_t first, std::size_t last) {
    auto seconds = [&](std::size_t p) { return timeUpTo[p]; };
    data::ExcursionStatistics out;
    data::Beyond side = data::Beyond::Within;
    std::size_t start = 0;
    auto close = [&](std::size_t end) {
        const std::int64_t length = seconds(end) - seconds(start);
        (side == data::Beyond::Above ? out.secondsAbove : out.secondsBelow) += length;
        if (out.longestStartSlot == 0 || length > out.longestSeconds) {
            out.longestSeconds = length;
            out.longestStartSlot = sequence.slotAt(start);
        }
    };
    for (std::size_t p = first; p <= last; ++p) {
        const double value = sequence.store().Temperature(sequence.slotAt(p));
        if (!std::isfinite(value)) {
            continue;
        }
        const data::Beyond now = data::beyondOf(value, limits);
        if (now == side) {
            continue;
        }
        if (side != data::Beyond::Within) {
            close(p);
        }
        side = now;
        if (side != data::Beyond::Within) {
            start = p;
            ++out.count;
            if (out.firstStartSlot == 0) {
                out.firstStartSlot = sequence.slotAt(p);
            }
        }
    }
    if (side != data::Beyond::Within) {
        close(last);
    }
    return out;
}

void expectWalkedRanges(const data::ReadingSequence& sequence) {
    std::vector<std::int64_t> timeUpTo;
    std::int64_t before = 0;
    for (std::size_t p = 0; p < sequence.size(); ++p) {
        const std::int32_t slot = sequence.slotAt(p);
        const std::int64_t now =
            data::secondsOfLabel(sequence.store().Date(slot), sequence.store().Time(slot));
        timeUpTo.push_back((p == 0 ? 0 : timeUpTo.back()) +
                           (p == 0 ? 0 : std::max<std::int64_t>(0, now - before)));
        before = now;
    }
    const data::Limits limits{9.0, 21.0};
    const Excursions excursions(sequence, limits);
    const data::ExcursionIndex& index = excursions.index;
    ASSERT_GT(index.count(), 3 * 256u) << "runs enough for whole blocks of them";
    std::size_t checked = 0;
    for (std::size_t first = 0; first < sequence.size(); first += 997) {
        for (std::size_t last = first; last < sequence.size(); last += 3331) {
            const data::ExcursionStatistics expected =
                walked(sequence, timeUpTo, limits, first, last);
            const data::ExcursionStatistics actual = index.of(first, last);
            const std::string what = std::to_string(first) + " to " + std::to_string(last);
            ASSERT_EQ(actual.count, expected.count) << what;
            ASSERT_EQ(actual.secondsAbove, expected.secondsAbove) << what;
            ASSERT_EQ(actual.secondsBelow, expected.secondsBelow) << what;
            ASSERT_EQ(actual.longestSeconds, expected.longestSeconds) << what;
            ASSERT_EQ(actual.longestStartSlot, expected.longestStartSlot) << what;
            ASSERT_EQ(actual.firstStartSlot, expected.firstStartSlot) << what;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20u);
}

// Of every record and of a group's, with the clock set back now and then by up to
// a day, and readings at equal times.
TEST(ExcursionsTest, AnyRangeAgreesWithAWalkOverEveryReading) {
    std::vector<data::DtsRecord> records;
    std::uint64_t state = 12345;
    double minute = 0;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const int draw = int(state >> 40) % 1000;
        minute += draw < 5 ? -draw * 300 : draw < 10 ? 0 : 60;
        const double value = draw < 20 ? NaN : 15.0 + 8.0 * std::sin(i / 9.0) + (draw % 50) / 10.0;
        const double day = std::floor(minute / 1440);
        records.push_back(
            reading(value, 50.0, std::uint8_t(i % 2), 46000 + day, (minute - day * 1440) / 1440.0));
    }
    const data::ReadingSequence all = sequenceOf(records);
    std::vector<std::int32_t> odd;
    for (std::int32_t slot = 2; slot <= 20000; slot += 2) {
        odd.push_back(slot);
    }
    for (const data::ReadingSequence& sequence : {all, sequenceOf(all, odd)}) {
        expectWalkedRanges(sequence);
    }
}

// From any place, also between readings, left of the first or far beyond the last;
// a start within a small fraction of a reading of the place is at it.
TEST(ExcursionsTest, NextAndPreviousStarts) {
    const Excursions excursions(sequenceOf(hourlyReadings({25, 15, 25, 25, 15, 5, 15, 15, 25})),
                                {10.0, 20.0});
    const data::ExcursionIndex& index = excursions.index;
    using Start = std::optional<std::size_t>;
    struct Case {
        double place;
        Start next, previous;
    };
    const Case cases[] = {
        {-3.5, 0, std::nullopt},
        {-0.4, 0, std::nullopt},
        {0, 2, std::nullopt},
        {1.7, 2, 0},
        {2, 5, 0},
        {2 - 1e-9, 5, 0},
        {2 + 1e-9, 5, 0},
        {4.9996, 8, 2},
        {7.5, 8, 5},
        {8, std::nullopt, 5},
        {1e30, std::nullopt, 8},
        {std::ldexp(1.0, 70), std::nullopt, 8},
        {NaN, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(index.nextStart(c.place), c.next) << c.place;
        EXPECT_EQ(index.previousStart(c.place), c.previous) << c.place;
    }
}

}  // namespace
