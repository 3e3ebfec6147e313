#include "data/Excursions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/DtsFixtures.h"

namespace {

using fixtures::reading;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A reading an hour, temperatures as given.
data::MeasurementStore hourly(const std::vector<double>& temperatures) {
    data::MeasurementStore store;
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        store.append(reading(temperatures[i], 50.0, 1, 46000 + double(i / 24), (i % 24) / 24.0));
    }
    return store;
}

data::ExcursionStatistics excursionsOf(const data::MeasurementStore& store,
                                       const data::Limits& limits, std::size_t first,
                                       std::size_t last) {
    return data::ExcursionIndex(store, nullptr, data::Series::Temperature, limits).of(first, last);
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
        const data::MeasurementStore store = hourly(c.values);
        const data::ExcursionStatistics s = excursionsOf(store, c.limits, 0, c.values.size() - 1);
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
    const data::MeasurementStore store = hourly({15, 25, 25, 25, 15});
    const data::ExcursionStatistics s = excursionsOf(store, {10.0, 20.0}, 2, 3);
    EXPECT_EQ(s.count, 1u);
    EXPECT_EQ(s.secondsAbove, Hour);
    EXPECT_EQ(s.firstStartSlot, 3);
    EXPECT_DOUBLE_EQ(s.shareWithin, 0.0);
    EXPECT_EQ(excursionsOf(store, {10.0, 20.0}, 4, 4).count, 0u);
    EXPECT_TRUE(std::isnan(excursionsOf(store, {10.0, 20.0}, 2, 2).shareWithin))
        << "no time shown, no share of it";
}

// Every run of positions walked reading by reading, as the definition reads.
data::ExcursionStatistics walked(const data::MeasurementStore& store, const data::Limits& limits,
                                 std::size_t first, std::size_t last) {
    auto seconds = [&](std::size_t p) { return std::int64_t(p) * Hour; };
    data::ExcursionStatistics out;
    data::Beyond side = data::Beyond::Within;
    std::size_t start = 0;
    auto close = [&](std::size_t end) {
        const std::int64_t length = seconds(end) - seconds(start);
        (side == data::Beyond::Above ? out.secondsAbove : out.secondsBelow) += length;
        if (out.longestStartSlot == 0 || length > out.longestSeconds) {
            out.longestSeconds = length;
            out.longestStartSlot = std::int32_t(start + 1);
        }
    };
    for (std::size_t p = first; p <= last; ++p) {
        const double value = store.Temperature(std::int32_t(p + 1));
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
                out.firstStartSlot = std::int32_t(p + 1);
            }
        }
    }
    if (side != data::Beyond::Within) {
        close(last);
    }
    return out;
}

TEST(ExcursionsTest, AnyRangeAgreesWithAWalkOverEveryReading) {
    std::vector<double> values;
    std::uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const int draw = int(state >> 40) % 1000;
        values.push_back(draw < 20 ? NaN : 15.0 + 8.0 * std::sin(i / 9.0) + (draw % 50) / 10.0);
    }
    const data::MeasurementStore store = hourly(values);
    const data::Limits limits{9.0, 21.0};
    const data::ExcursionIndex index(store, nullptr, data::Series::Temperature, limits);
    ASSERT_GT(index.count(), 1000u) << "runs enough for whole blocks of them";
    std::size_t checked = 0;
    for (std::size_t first = 0; first < values.size(); first += 997) {
        for (std::size_t last = first; last < values.size(); last += 3331) {
            const data::ExcursionStatistics expected = walked(store, limits, first, last);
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
    EXPECT_GT(checked, 50u);
}

TEST(ExcursionsTest, NextAndPreviousStarts) {
    const data::MeasurementStore store = hourly({15, 25, 25, 15, 5, 15, 15, 25});
    const data::ExcursionIndex index(store, nullptr, data::Series::Temperature, {10.0, 20.0});
    EXPECT_EQ(index.nextStart(0), std::optional<std::size_t>(1));
    EXPECT_EQ(index.nextStart(1), std::optional<std::size_t>(4));
    EXPECT_EQ(index.nextStart(6), std::optional<std::size_t>(7));
    EXPECT_EQ(index.nextStart(7), std::nullopt);
    EXPECT_EQ(index.previousStart(7), std::optional<std::size_t>(4));
    EXPECT_EQ(index.previousStart(4), std::optional<std::size_t>(1));
    EXPECT_EQ(index.previousStart(1), std::nullopt);
}

}  // namespace
