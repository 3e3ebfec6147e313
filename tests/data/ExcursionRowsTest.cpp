/*
 * Checks the rows an ExcursionIndex lists for the temperature series, first against values worked
 * out by hand and then against the index's own statistics. Each test places readings at given
 * hours with fixtures::readingsAtHours and builds a ReadingSequence from them. It then builds an
 * ElapsedTime over that sequence and, from both, an ExcursionIndex for limits 10 and 20. The first
 * test checks every field of each row rowsWithin returns; the second draws pseudo-random readings
 * and checks that the rows and index.of agree over many ranges, with and without a minimum
 * duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/DtsFixtures.h"
#include "data/Excursions.h"

namespace {

using data::Beyond;
// A reading that is not a number; the cases below expect it to hold the value before it rather
// than end or split a run.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t Hour = 3600;

// One row as awaited; the limit is left out because it follows from the side (see the check of
// row.limit).
struct Expected {
    Beyond side;
    std::size_t start, end;
    bool endsWithin;
    std::int64_t seconds;
    double extreme;
    std::size_t extremeAt;
    // Degree-hours past the limit: in the first case 25 and 27 are each held one hour above 20,
    // giving 5 + 7 = 12.
    double beyondHours;
};

// Each excursion in full, limits 10 and 20: where it starts and ends, its time, its
// extreme, and the degree-hours past its limit, each reading held until the next.
TEST(ExcursionRowsTest, EachExcursionInFull) {
    struct Case {
        const char* name;
        std::vector<double> hours;
        std::vector<double> temperatures;
        std::size_t last;  // the range is 0 to last
        std::vector<Expected> rows;
    };
    // Enough hours for the longest temperature list; each case uses only as many as it has
    // temperatures.
    const std::vector<double> hourly{0, 1, 2, 3, 4, 5, 6};
    const Case cases[] = {
        {"above, then below",
         hourly,
         {15, 25, 27, 15, 5, 5, 15},
         6,
         {{Beyond::Above, 1, 3, true, 2 * Hour, 27, 2, 5 + 7},
          {Beyond::Below, 4, 6, true, 2 * Hour, 5, 4, 5 + 5}}},
        {"cut by the range's end",
         hourly,
         {15, 25, 30, 26},
         2,
         {{Beyond::Above, 1, 2, false, Hour, 30, 2, 5}}},
        {"a reading not a number holds the one before",
         hourly,
         {15, 25, NaN, 23, 15},
         4,
         {{Beyond::Above, 1, 4, true, 3 * Hour, 25, 1, 5 + 5 + 3}}},
        {"straight from above to below",
         hourly,
         {25, 5, 15},
         2,
         {{Beyond::Above, 0, 1, true, Hour, 25, 0, 5}, {Beyond::Below, 1, 2, true, Hour, 5, 1, 5}}},
        {"three days stopped inside",
         {0, 1, 2, 3, 75, 76, 77},
         {15, 25, 25, 25, 25, 15, 15},
         6,
         {{Beyond::Above, 1, 5, true, 3 * Hour, 25, 1, 15}}},
        {"the clock set back inside",
         {0, 1, 2, -45, -44, -43},
         {15, 25, 25, 25, 25, 15},
         5,
         {{Beyond::Above, 1, 5, true, 3 * Hour, 25, 1, 15}}},
    };
    // In "three days stopped inside" the steps 1→2, 2→3 and 75→76 give 3 hours and the 72-hour
    // stop adds nothing; in "the clock set back inside" the step from 2 back to -45 adds nothing,
    // again leaving 3 hours.
    for (const Case& c : cases) {
        // A reading for each temperature, at the first of the hours.
        const std::vector<double> hours(c.hours.begin(),
                                        c.hours.begin() + std::ptrdiff_t(c.temperatures.size()));
        const data::ReadingSequence sequence =
            fixtures::sequenceOf(fixtures::readingsAtHours(hours, c.temperatures));
        // The index is built over this time object, so the time must exist first.
        const data::ElapsedTime time(sequence);
        const data::ExcursionIndex index(sequence, data::Series::Temperature, {10.0, 20.0}, time);
        // The range is inclusive: with last 2 in "cut by the range's end" the run is cut at
        // reading 2, so endsWithin is false and only 25 counts for one hour, giving 5; the 30 at
        // the cut holds nothing.
        const std::vector<data::ExcursionRow> rows = index.rowsWithin(0, c.last);
        // ASSERT rather than EXPECT, so the loop below never indexes past the shorter list.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const data::ExcursionRow& row = rows[i];
            const Expected& want = c.rows[i];
            const std::string what = std::string(c.name) + ", row " + std::to_string(i);
            EXPECT_EQ(row.series, data::Series::Temperature) << what;
            EXPECT_EQ(row.side, want.side) << what;
            EXPECT_EQ(row.limit, want.side == Beyond::Above ? 20.0 : 10.0) << what;
            EXPECT_EQ(row.start, want.start) << what;
            EXPECT_EQ(row.end, want.end) << what;
            EXPECT_EQ(row.endsWithin, want.endsWithin) << what;
            EXPECT_EQ(row.seconds, want.seconds) << what;
            EXPECT_EQ(row.extreme, want.extreme) << what;
            EXPECT_EQ(row.extremeAt, want.extremeAt) << what;
            // The degree-hours are sums of doubles, so they are compared within a few ulps.
            EXPECT_DOUBLE_EQ(row.beyondHours, want.beyondHours) << what;
        }
    }
}

// Over any range the rows are the excursions the statistics count: as many, their
// times adding up to the time above and below, the longest among them; runs shorter
// than the minimum duration left out of both.
TEST(ExcursionRowsTest, RowsAgreeWithTheStatistics) {
    std::vector<double> hours;
    std::vector<double> temperatures;
    // A fixed seed makes the 6000 readings the same on every run.
    std::uint64_t state = 99;
    double minute = 0;
    for (int i = 0; i < 6000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // A draw from 0 to 999 taken from the high bits of the state.
        const int draw = int(state >> 40) % 1000;
        // Draws 0 to 4 set the clock back by draw × 300 minutes, draw 0 repeating a timestamp;
        // draws 5 to 7 jump 4000 minutes ahead; all others step 10 minutes.
        minute += draw < 5 ? -draw * 300 : draw < 8 ? 4000 : 10;
        hours.push_back(minute / 60.0);
        // About 1.5% of readings are not numbers; the rest swing from about 7 to just under 28, so
        // runs cross both 10 and 20.
        temperatures.push_back(draw < 15 ? NaN
                                         : 15.0 + 8.0 * std::sin(i / 7.0) + (draw % 50) / 10.0);
    }
    const data::ReadingSequence sequence =
        fixtures::sequenceOf(fixtures::readingsAtHours(hours, temperatures));
    const data::ElapsedTime time(sequence);
    // Once with no minimum duration and once with 30 minutes, so that short runs are left out of
    // both the rows and the statistics.
    for (const std::int64_t minimum : {std::int64_t{0}, std::int64_t{30 * 60}}) {
        data::Limits limits{10.0, 20.0};
        limits.minimumSeconds = minimum;
        const data::ExcursionIndex index(sequence, data::Series::Temperature, limits, time);
        // Coarse strides give a spread of ranges; last starts at first, so single-reading ranges
        // are included.
        for (std::size_t first = 0; first < sequence.size(); first += 577) {
            for (std::size_t last = first; last < sequence.size(); last += 1301) {
                const data::ExcursionStatistics counted = index.of(first, last);
                const std::vector<data::ExcursionRow> rows = index.rowsWithin(first, last);
                std::int64_t above = 0, below = 0, longest = 0;
                for (const data::ExcursionRow& row : rows) {
                    (row.side == Beyond::Above ? above : below) += row.seconds;
                    longest = std::max(longest, row.seconds);
                    ASSERT_GE(row.beyondHours, 0.0);
                    // The extreme of each row lies within its own run.
                    ASSERT_TRUE(row.extremeAt >= row.start && row.extremeAt <= row.end);
                }
                const std::string what = std::to_string(first) + " to " + std::to_string(last);
                ASSERT_EQ(rows.size(), counted.count) << what;
                ASSERT_EQ(above, counted.secondsAbove) << what;
                ASSERT_EQ(below, counted.secondsBelow) << what;
                ASSERT_EQ(longest, counted.longestSeconds) << what;
            }
        }
    }
}

}  // namespace
