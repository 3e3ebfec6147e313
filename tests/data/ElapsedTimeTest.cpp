#include "data/ElapsedTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/DateNumber.h"
#include "data/DtsFixtures.h"

namespace {

using fixtures::reading;
using fixtures::sequenceOf;
constexpr std::int64_t Hour = 3600;

// Readings at the given hours from 09.12.2025 [00:00:00]; negative hours are days
// before it.
data::ReadingSequence atHours(const std::vector<double>& hours) {
    std::vector<data::DtsRecord> records;
    for (const double hour : hours) {
        const double day = std::floor(hour / 24);
        records.push_back(
            reading(20.0, 50.0, 1, fixtures::HourlyFirstDay + day, (hour - day * 24) / 24.0));
    }
    return sequenceOf(records);
}

// A clock set back adds no time: the steps forward are summed, each step back and
// each step between equal times adds nothing, and the steps back are counted.
TEST(ElapsedTimeTest, OnlyStepsForwardAddTime) {
    struct Case {
        const char* name;
        std::vector<double> hours;
        std::size_t first, last;
        std::int64_t seconds;
        std::size_t backwardSteps, firstBackward;
    };
    const Case cases[] = {
        {"forward only", {0, 1, 2, 5}, 0, 3, 5 * Hour, 0, 0},
        {"part of a run", {0, 1, 2, 5}, 1, 2, Hour, 0, 0},
        {"one reading", {0, 1}, 1, 1, 0, 0, 0},
        {"none", {0, 1}, 1, 0, 0, 0, 0},
        // The autumn clock change: at 03:00 the clock goes back to 02:00.
        {"set back an hour", {1, 2, 2.5, 1.5, 2, 3}, 0, 5, 3 * Hour, 1, 3},
        {"the last earlier than the first", {0, 1, 2, -40}, 0, 3, 2 * Hour, 1, 3},
        {"set back twice", {0, 10, 5, 6, 1, 2}, 0, 5, 12 * Hour, 2, 2},
        {"a step back at the range's first reading is not in it", {0, 10, 5, 6}, 2, 3, Hour, 0, 0},
        {"a step back at the range's last reading is", {0, 10, 5, 6}, 1, 2, 0, 1, 2},
        {"equal times", {3, 3, 3, 4}, 0, 3, Hour, 0, 0},
    };
    for (const Case& c : cases) {
        const data::ElapsedTime time(atHours(c.hours));
        EXPECT_EQ(time.seconds(c.first, c.last), c.seconds) << c.name;
        const data::BackwardSteps steps = time.backwardSteps(c.first, c.last);
        EXPECT_EQ(steps.count, c.backwardSteps) << c.name;
        if (c.backwardSteps > 0) {
            EXPECT_EQ(steps.firstPosition, c.firstBackward) << c.name;
        }
    }
}

// A gap is a step forward longer than the cadence allows: time spanned counts it,
// time covered does not; the longest is given with the reading before it.
TEST(ElapsedTimeTest, GapsAreSpannedButNotCovered) {
    struct Case {
        const char* name;
        std::vector<double> hours;
        std::size_t first, last;
        std::int64_t spanned, covered;
        std::size_t gaps, longestAfter;
        std::int64_t longest;
    };
    const Case cases[] = {
        {"even", {0, 1, 2, 3}, 0, 3, 3 * Hour, 3 * Hour, 0, 0, 0},
        {"three days stopped", {0, 1, 2, 74, 75, 76}, 0, 5, 76 * Hour, 4 * Hour, 1, 2, 72 * Hour},
        {"a gap at the range's first reading is not in it",
         {0, 1, 2, 74, 75, 76},
         3,
         5,
         2 * Hour,
         2 * Hour,
         0,
         0,
         0},
        {"the longer of two",
         {0, 1, 2, 12, 13, 14, 44, 45},
         0,
         7,
         45 * Hour,
         5 * Hour,
         2,
         5,
         30 * Hour},
        // Three times the median is no gap; a step back is neither time nor a gap.
        {"three steps", {0, 1, 2, 5, 6, 7}, 0, 5, 7 * Hour, 7 * Hour, 0, 0, 0},
        {"set back", {0, 1, 2, 1, 2, 3}, 0, 5, 4 * Hour, 4 * Hour, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const data::ElapsedTime time(atHours(c.hours));
        EXPECT_EQ(time.seconds(c.first, c.last), c.spanned) << c.name;
        EXPECT_EQ(time.coveredSeconds(c.first, c.last), c.covered) << c.name;
        const data::GapFigures gaps = time.gaps(c.first, c.last);
        EXPECT_EQ(gaps.count, c.gaps) << c.name;
        if (c.gaps > 0) {
            EXPECT_EQ(gaps.longestAfter, c.longestAfter) << c.name;
            EXPECT_EQ(gaps.longestSeconds, c.longest) << c.name;
        }
    }
}

// Far more readings than one piece of the first pass, of every record and of a
// group's, against a plain sum of the steps forward.
TEST(ElapsedTimeTest, LongSequencesAgreeWithAPlainSum) {
    std::vector<double> hours;
    double hour = 0;
    std::uint64_t state = 99;
    for (int i = 0; i < 600'000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const int draw = int(state >> 40) % 100'000;
        hour += draw < 3 ? -24.0 * draw : draw < 3000 ? 24.0 * (draw % 7) : 1.0 / 6.0;
        hours.push_back(hour);
    }
    const data::ReadingSequence all = atHours(hours);
    std::vector<std::int32_t> everyThird;
    for (std::int32_t slot = 1; slot <= std::int32_t(hours.size()); slot += 3) {
        everyThird.push_back(slot);
    }
    for (const data::ReadingSequence& sequence : {all, sequenceOf(all, everyThird)}) {
        const data::ElapsedTime time(sequence);
        for (const auto& [first, last] :
             {std::pair<std::size_t, std::size_t>{0, sequence.size() - 1},
              {1000, 300'000},
              {262'143, 262'145}}) {
            std::int64_t sum = 0;
            std::int64_t covered = 0;
            std::int64_t longest = 0;
            std::size_t back = 0;
            std::size_t gaps = 0;
            for (std::size_t p = first + 1; p <= last && last < sequence.size(); ++p) {
                const std::int64_t step = time.secondsAt(p) - time.secondsAt(p - 1);
                sum += std::max<std::int64_t>(0, step);
                back += step < 0 ? 1 : 0;
                // Every third reading of ten-minute steps is half an hour apart.
                const bool gap = step > (sequence == all ? 1800 : 5400);
                gaps += gap ? 1 : 0;
                covered += gap ? 0 : std::max<std::int64_t>(0, step);
                longest = gap ? std::max(longest, step) : longest;
            }
            EXPECT_EQ(time.seconds(first, last), sum) << first << " to " << last;
            EXPECT_EQ(time.backwardSteps(first, last).count, back) << first << " to " << last;
            EXPECT_EQ(time.coveredSeconds(first, last), covered) << first << " to " << last;
            EXPECT_EQ(time.gaps(first, last).count, gaps) << first << " to " << last;
            EXPECT_EQ(time.gaps(first, last).longestSeconds, longest) << first << " to " << last;
        }
    }
}

// Times with a jitter of a few seconds make almost every step a length of its own:
// the gaps are found by walking such pieces again, the same as where steps repeat.
TEST(ElapsedTimeTest, GapsAmongJitteryTimesAgreeWithAPlainWalk) {
    std::vector<double> hours;
    double second = 0;
    for (int i = 0; i < 300'000; ++i) {
        second += i % 1000 == 999 ? 5 * 3600 : 600 + (i * 7919LL) % 13 - 6;
        hours.push_back(second / 3600.0);
    }
    const data::ElapsedTime time(atHours(hours), data::sideBySide(2));
    const std::int64_t median = time.cadence().medianStep;
    EXPECT_NEAR(median, 600, 6);
    std::int64_t covered = 0;
    std::size_t gaps = 0;
    for (std::size_t p = 1; p < hours.size(); ++p) {
        const std::int64_t step = time.secondsAt(p) - time.secondsAt(p - 1);
        const bool gap = step > 3 * median;
        gaps += gap ? 1 : 0;
        covered += gap ? 0 : step;
    }
    EXPECT_EQ(gaps, 300u);
    EXPECT_EQ(time.gaps(0, hours.size() - 1).count, gaps);
    EXPECT_EQ(time.coveredSeconds(0, hours.size() - 1), covered);
}

// A walk over readings remembers the seconds of the times of day it met, and the
// moments read many in turn follow the steps kept: each moment is still the
// label's own, whatever times come back or collide.
TEST(ElapsedTimeTest, AWalksMomentsAreTheLabelsOwn) {
    std::vector<data::DtsRecord> records;
    std::uint64_t state = 3;
    for (int i = 0; i < 50'000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double time = i % 3 == 0 ? (i % 144) / 144.0 : double(state >> 11) * 0x1p-53;
        records.push_back(fixtures::reading(20.0, 50.0, 1, 46000 + i / 1000 - (i % 7 == 0 ? 3 : 0),
                                            i % 11 == 0 ? -time : time));
    }
    const data::ReadingSequence sequence = sequenceOf(records);
    data::MomentWalk walk(sequence);
    for (std::size_t p = 0; p < records.size(); ++p) {
        ASSERT_EQ(walk.at(p), data::secondsOfLabel(records[p].Date, records[p].Time)) << p;
    }
    // Moments many in turn, from the steps kept where they were short and forward,
    // over the whole run and from a reading in its middle.
    const data::ElapsedTime time(sequence, data::sideBySide(2));
    for (const std::size_t from : {std::size_t{0}, std::size_t{12'345}}) {
        std::vector<double> moments(records.size() - from);
        time.momentsOf(from, records.size(), moments.data());
        for (std::size_t p = from; p < records.size(); ++p) {
            ASSERT_EQ(moments[p - from],
                      static_cast<double>(data::secondsOfLabel(records[p].Date, records[p].Time)))
                << p;
        }
    }
}

}  // namespace
