/*
 * Checks the day table built from reading indexes against a table worked out reading by reading,
 * over short hand-made runs and one long generated run. expectTable builds a sequence, its indexes
 * and one excursion index per series, asks the indexes for the days of a range, and compares each
 * row field by field with plainTable. Every case runs through expectTable, so sequences, limits
 * and runners are set in one place. A last test checks how a row's covered seconds turn into a
 * share of the day.
 */
#include "data/DayTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/DtsFixtures.h"
#include "data/PlainSteps.h"
#include "data/ReadingIndexes.h"

namespace {

using fixtures::readingsAtHours;
using fixtures::sequenceOf;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr long long Day = 86'400;

// Parallel columns: hours from the fixtures' first day, temperature and humidity, one entry per
// reading.
struct Readings {
    std::vector<double> hours, t, h;
};

// The table worked out plainly: each reading's day from its label, the median step
// by sorting, and a walk over the run that keeps the side of the last finite
// reading, as the excursions' definition reads.
std::vector<data::DayRow> plainTable(const Readings& r, std::size_t first, std::size_t last,
                                     const data::Limits& tLimits, const data::Limits& hLimits) {
    const fixtures::PlainSteps steps(r.hours);
    const std::vector<long long>& s = steps.seconds;
    struct Sums {
        data::DayRow row;
        long double tw = 0, tws = 0, hw = 0, hws = 0, kw = 0, ks = 0;
    };
    std::map<long long, Sums> days;
    // The sides start within limits and carry across days, so a day's first readings count on the
    // side left by the previous day.
    data::Beyond tSide = data::Beyond::Within, hSide = data::Beyond::Within;
    for (std::size_t p = first; p <= last; ++p) {
        // Floor division that also holds for negative seconds, offset to the day numbers the
        // fixtures use for hour zero; for example, s = -3600 gives -3600 - 82800 = -86400, so the
        // day is -1 + 46000 = 45999.
        const long long day = (s[p] - (s[p] % Day + Day) % Day) / Day + 46000;
        Sums& d = days[day];
        d.row.day = day;
        ++d.row.readings;
        // The weight for the means and the covered seconds both come from PlainSteps for reading p
        // within the run that ends at last.
        const long double w = steps.weight(p, last);
        const long long covered = steps.covered(p, last);
        d.row.coveredSeconds += covered;
        // The sequence holds every record in file order, and the store numbers records from slot
        // one, so position p is slot p + 1.
        const std::int32_t slot = std::int32_t(p + 1);
        auto extremes = [&](data::DaySeries& series, double v) {
            // A strict comparison keeps the first of equal extremes, and the first counted value
            // seeds both.
            if (series.counted == 0 || v < series.minimum.value)
                series.minimum = {v, slot};
            if (series.counted == 0 || v > series.maximum.value)
                series.maximum = {v, slot};
            ++series.counted;
        };
        // A NaN temperature adds nothing to the sums and leaves tSide as it was, so its covered
        // seconds still count on the side of the last finite reading.
        if (std::isfinite(r.t[p])) {
            extremes(d.row.temperature, r.t[p]);
            d.tw += w;
            d.tws += w * r.t[p];
            d.kw += w;
            d.ks += w * std::exp(-10'000.0L / (r.t[p] + 273.15L));
            tSide = data::beyondOf(r.t[p], tLimits);
        }
        if (std::isfinite(r.h[p])) {
            extremes(d.row.humidity, r.h[p]);
            d.hw += w;
            d.hws += w * r.h[p];
            hSide = data::beyondOf(r.h[p], hLimits);
        }
        auto beyond = [&](data::DaySeries& series, data::Beyond side) {
            if (side == data::Beyond::Above) {
                series.secondsAbove += covered;
            } else if (side == data::Beyond::Below) {
                series.secondsBelow += covered;
            }
        };
        beyond(d.row.temperature, tSide);
        beyond(d.row.humidity, hSide);
    }
    std::vector<data::DayRow> rows;
    // std::map walks the days in ascending order, so rows come out sorted, and a day met twice
    // when a clock goes back still makes one row.
    for (auto& [day, d] : days) {
        // A day with no finite temperature keeps the row's default mean and kinetic temperature;
        // expectNear accepts NaN only where NaN is expected.
        if (d.tw > 0) {
            d.row.temperature.timeWeightedMean = double(d.tws / d.tw);
            d.row.meanKineticTemperature = double(10'000.0L / -std::log(d.ks / d.kw) - 273.15L);
        }
        if (d.hw > 0) {
            d.row.humidity.timeWeightedMean = double(d.hws / d.hw);
        }
        rows.push_back(d.row);
    }
    return rows;
}

void expectNear(double actual, double expected, const std::string& what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
    } else {
        // The tolerance is relative, with a floor of 1; an expected 20 allows 2e-8.
        EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
    }
}

void expectSeries(const data::DaySeries& a, const data::DaySeries& e, const std::string& what) {
    EXPECT_EQ(a.counted, e.counted) << what;
    expectNear(a.minimum.value, e.minimum.value, what + " minimum");
    EXPECT_EQ(a.minimum.slot, e.minimum.slot) << what;
    expectNear(a.maximum.value, e.maximum.value, what + " maximum");
    EXPECT_EQ(a.maximum.slot, e.maximum.slot) << what;
    expectNear(a.timeWeightedMean, e.timeWeightedMean, what + " mean over time");
    EXPECT_EQ(a.secondsAbove, e.secondsAbove) << what << " above";
    EXPECT_EQ(a.secondsBelow, e.secondsBelow) << what << " below";
}

// The default runner is sideBySide(1); the long test passes sideBySide(3).
void expectTable(const Readings& r, std::size_t first, std::size_t last, const std::string& name,
                 const data::PieceRunner& run = data::sideBySide(1)) {
    const data::Limits tLimits{15.0, 25.0};
    // Humidity has an upper limit only, so its readings can be counted above but never below.
    const data::Limits hLimits{std::nullopt, 60.0};
    const data::ReadingSequence sequence = sequenceOf(readingsAtHours(r.hours, r.t, r.h));
    const data::ReadingIndexes indexes(sequence, run);
    const data::ExcursionIndex tExcursions(sequence, data::Series::Temperature, tLimits,
                                           indexes.time());
    const data::ExcursionIndex hExcursions(sequence, data::Series::Humidity, hLimits,
                                           indexes.time());
    const std::vector<data::DayRow> rows =
        indexes.days().of(first, last, {&tExcursions, &hExcursions});
    const std::vector<data::DayRow> expected = plainTable(r, first, last, tLimits, hLimits);
    ASSERT_EQ(rows.size(), expected.size()) << name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string what = name + ", row " + std::to_string(i);
        EXPECT_EQ(rows[i].day, expected[i].day) << what;
        EXPECT_EQ(rows[i].readings, expected[i].readings) << what;
        EXPECT_EQ(rows[i].coveredSeconds, expected[i].coveredSeconds) << what;
        expectSeries(rows[i].temperature, expected[i].temperature, what + ", temperature");
        expectSeries(rows[i].humidity, expected[i].humidity, what + ", humidity");
        expectNear(rows[i].meanKineticTemperature, expected[i].meanKineticTemperature,
                   what + ", kinetic");
    }
}

// Readings from `from` hours on, every `step` hours, `count` of them.
void addEvery(Readings& r, double from, double step, int count) {
    for (int i = 0; i < count; ++i) {
        const double hour = from + i * step;
        r.hours.push_back(hour);
        // Every seventh temperature, from the fourth reading on, is NaN; humidity is always
        // finite.
        r.t.push_back(20.0 + 8.0 * std::sin(hour / 5.0) + (i % 7 == 3 ? NaN : 0.0));
        r.h.push_back(55.0 + 10.0 * std::cos(hour / 7.0));
    }
}

TEST(DayTableTest, DaysAgreeWithAPlainWalk) {
    struct Case {
        const char* name;
        Readings readings;
        std::size_t first, last;  // last clipped to the readings
    };
    std::vector<Case> cases;
    {
        Case c{"even readings", {}, 0, 1000};
        addEvery(c.readings, 0, 1.0, 72);
        cases.push_back(c);
    }
    {
        // Every minute for a day, then every hour for two.
        Case c{"uneven readings", {}, 0, 10'000};
        // 1440 readings a minute apart end at 23:59; the hourly ones start at hour 24.
        addEvery(c.readings, 0, 1.0 / 60, 1440);
        addEvery(c.readings, 24, 1.0, 48);
        cases.push_back(c);
    }
    {
        // Stopped for three days: the days between have no row.
        Case c{"a gap of three days", {}, 0, 1000};
        addEvery(c.readings, 0, 1.0, 30);
        // Hours 0 to 29, then 102 on: days two and three have no reading.
        addEvery(c.readings, 102, 1.0, 30);
        cases.push_back(c);
    }
    {
        // Set back across midnight: the first day is met twice and makes one row.
        Case c{"a clock set back over midnight", {}, 0, 1000};
        addEvery(c.readings, 0, 1.0, 30);
        // After hour 29 the clock returns to hour 20, back across midnight into day zero.
        addEvery(c.readings, 20, 1.0, 30);
        cases.push_back(c);
    }
    {
        // The autumn change: 02:00 to 03:00 logged twice on one day.
        Case c{"a repeated hour", {}, 0, 1000};
        // Hours 0 to 2.5 in half-hour steps, then again from 2, so 02:00 and 02:30 come twice.
        addEvery(c.readings, 0, 0.5, 6);
        addEvery(c.readings, 2, 0.5, 50);
        cases.push_back(c);
    }
    {
        Case c{"a day with one reading", {}, 0, 1000};
        addEvery(c.readings, 0, 6.0, 4);
        // Hour 30 is the only reading of the second day.
        addEvery(c.readings, 30, 1.0, 1);
        addEvery(c.readings, 48, 6.0, 4);
        cases.push_back(c);
    }
    {
        // Starting at reading 17 cuts into the first day; reading 95 is the last hour of the
        // fourth.
        Case c{"a part of a run, inside days", {}, 17, 95};
        addEvery(c.readings, 0, 1.0, 120);
        cases.push_back(c);
    }
    {
        Case c{"a single reading", {}, 5, 5};
        addEvery(c.readings, 0, 1.0, 10);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        // last is clipped to the final reading, so 1000 becomes 71 for 72 readings.
        expectTable(c.readings, c.first, std::min(c.last, c.readings.hours.size() - 1), c.name);
    }
}

// More readings than a piece of the first pass, made side by side, with gaps,
// clocks set back and readings beyond the limits; ranges that cut days.
TEST(DayTableTest, LongRunsAgreeWithAPlainWalk) {
    Readings r;
    double hour = 0;
    // A linear congruential step gives a repeatable sequence of draws in [0, 10000).
    std::uint64_t state = 11;
    for (int i = 0; i < 150'000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const int draw = int(state >> 40) % 10'000;
        // Three draws in 10000 set the clock back 30 hours, seven jump 50 hours ahead, and the
        // rest step ten minutes.
        hour += draw < 3 ? -30.0 : draw < 10 ? 50.0 : 1.0 / 6;
        r.hours.push_back(hour);
        // Temperatures swing 20 ± 8 and humidity 50 ± 15, rounded, so both cross their limits;
        // draw 11 leaves a NaN.
        r.t.push_back(draw == 11 ? NaN : 20.0 + std::round(std::sin(i / 300.0) * 800) / 100);
        r.h.push_back(50.0 + std::round(std::cos(i / 500.0) * 150) / 10);
    }
    for (const auto& [first, last] : {std::pair<std::size_t, std::size_t>{0, 149'999},
                                      {70, 65'600},
                                      {65'535, 65'536},
                                      {100'000, 100'143}}) {
        expectTable(r, first, last, std::to_string(first) + " to " + std::to_string(last),
                    data::sideBySide(3));
    }
}

TEST(DayTableTest, CoveredShareIsAtMostTheWholeDay) {
    data::DayRow row;
    row.coveredSeconds = 43'200;
    // 43200 of 86400 seconds is half a day.
    EXPECT_DOUBLE_EQ(row.coveredShare(), 0.5);
    row.coveredSeconds = 90'000;  // 25 hours: the autumn clock change
    // 90000 / 86400 would be about 1.04; the share stops at 1.0.
    EXPECT_DOUBLE_EQ(row.coveredShare(), 1.0);
}

}  // namespace
