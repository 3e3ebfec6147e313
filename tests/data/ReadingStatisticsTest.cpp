#include "data/ReadingStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "data/DtsFixtures.h"

namespace {

using fixtures::reading;
using fixtures::sequenceOf;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Max = std::numeric_limits<double>::max();

data::ReadingSequence temperatures(const std::vector<double>& values) {
    std::vector<data::DtsRecord> records;
    for (const double value : values) {
        records.push_back(reading(value, 50.0, 1));
    }
    return sequenceOf(records);
}

TEST(ReadingStatisticsTest, MeanKineticTemperatureOfAWorkedExample) {
    // 20, 25 and 30 degrees C for equal times. dH / R = 83144 / 8.3144 = 10000 K, so
    // the terms are exp(-10000 / 293.15) = exp(-34.11223) = 1.53196e-15,
    // exp(-10000 / 298.15) = exp(-33.54016) = 2.71451e-15 and
    // exp(-10000 / 303.15) = exp(-32.98697) = 4.71999e-15. Their mean is 2.98882e-15,
    // -ln of it 33.44390, and 10000 K / 33.44390 = 299.00821 K = 25.85821 degrees C:
    // above the plain mean of 25, as warm spells weigh more.
    const data::StatisticsIndex index(temperatures({20.0, 25.0, 30.0}));
    const data::ReadingStatistics statistics = index.of(0, 2);
    EXPECT_NEAR(statistics.meanKineticTemperature, 25.858208428104, 1e-9);
    EXPECT_DOUBLE_EQ(statistics.temperature.mean, 25.0);
    EXPECT_DOUBLE_EQ(statistics.temperature.standardDeviation, 5.0);  // n - 1

    EXPECT_TRUE(std::isnan(
        data::StatisticsIndex(temperatures({20.0, -273.15})).of(0, 1).meanKineticTemperature))
        << "a reading at absolute zero leaves the formula without meaning";
}

// The Magnus form with Alduchov and Eskridge's constants (a = 17.625, b = 243.04),
// to three decimals: close enough to tell them from the other common ones (17.27
// and 237.7 give 9.254, 16.684, 14.805, -16.087 for the first, second, seventh and
// eighth rows).
TEST(ReadingStatisticsTest, DewPointsAreThePublishedOnes) {
    struct Case {
        double temperature, humidity, dewPoint;
    };
    const Case cases[] = {
        {20.0, 50.0, 9.261},    {25.0, 60.0, 16.698}, {30.0, 80.0, 26.171},
        {-10.0, 70.0, -14.436}, {0.0, 100.0, 0.0},    {10.0, 100.0, 10.0},
        {35.0, 30.0, 14.847},   {5.0, 20.0, -16.145}, {-20.0, 90.0, -21.217},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(data::dewPoint(c.temperature, c.humidity), c.dewPoint, 0.0006)
            << c.temperature << " degrees C at " << c.humidity << " %";
    }
    for (const auto& [temperature, humidity] :
         {std::pair{20.0, 0.0}, {20.0, -5.0}, {NaN, 50.0}, {20.0, Inf}, {-Inf, 50.0}}) {
        EXPECT_TRUE(std::isnan(data::dewPoint(temperature, humidity)))
            << temperature << " " << humidity;
    }
}

// Small readings beside huge ones of both signs still count: a plain sum loses them
// to the huge ones' rounding.
TEST(ReadingStatisticsTest, SmallReadingsBesideHugeOnesStillCount) {
    const data::ReadingSequence readings =
        temperatures({1e308, 1.0, 2.0, -1e308, 3.0, 4.0, 5.0, 10.0});
    EXPECT_EQ(data::StatisticsIndex(readings).of(0, 7).temperature.mean, 3.125);
    // The same across blocks: each huge one with small ones after it in its block.
    std::vector<double> values(2048, 1.0);
    values[0] = Max;
    values[1024] = -Max;
    values[1500] = 1025.0;
    EXPECT_EQ(data::StatisticsIndex(temperatures(values)).of(0, 2047).temperature.mean,
              (2045.0 + 1025.0) / 2048.0);
}

// The plain computation, reading every reading of the run twice: the mean from the
// compensated sum, then the squared differences from it, both in long double.
struct Reference {
    std::size_t counted = 0, notFinite = 0;
    double minimum = NaN, maximum = NaN, mean = NaN, deviation = NaN;
    std::int32_t minimumSlot = 0, maximumSlot = 0;
};

template <typename ValueOf>
Reference twoPasses(const std::vector<std::int32_t>& slots, ValueOf valueOf) {
    Reference out;
    long double sum = 0;
    long double compensation = 0;  // Neumaier's
    for (const std::int32_t slot : slots) {
        const double value = valueOf(slot);
        if (!std::isfinite(value)) {
            ++out.notFinite;
            continue;
        }
        if (out.counted == 0 || value < out.minimum) {
            out.minimum = value;
            out.minimumSlot = slot;
        }
        if (out.counted == 0 || value > out.maximum) {
            out.maximum = value;
            out.maximumSlot = slot;
        }
        const long double total = sum + value;
        compensation +=
            std::fabs(sum) >= std::fabs(value) ? (sum - total) + value : (value - total) + sum;
        sum = total;
        ++out.counted;
    }
    if (out.counted == 0) {
        return out;
    }
    const long double mean = (sum + compensation) / out.counted;
    long double squares = 0;
    for (const std::int32_t slot : slots) {
        const double value = valueOf(slot);
        if (std::isfinite(value)) {
            squares += (value - mean) * (value - mean);
        }
    }
    out.mean = static_cast<double>(mean);
    if (out.counted > 1) {
        out.deviation = static_cast<double>(std::sqrt(squares / (out.counted - 1)));
    }
    return out;
}

// Within 1e-9 of the expected value, or, where values cancel (a mean of +max and
// -max), within rounding of the largest value in the run: no order of summing
// keeps what is far below the largest value's last digit.
void expectClose(double actual, double expected, const std::string& what, double scale = 0) {
    if (std::isnan(expected) || std::isinf(expected)) {
        EXPECT_TRUE(std::isnan(expected) ? std::isnan(actual) : actual == expected)
            << what << ": " << actual << " for " << expected;
        return;
    }
    EXPECT_LE(std::fabs(actual - expected), 1e-9 * std::fabs(expected) + 1e-18 * scale)
        << what << ": " << actual << " for " << expected;
}

void expectSeries(const data::SeriesStatistics& actual, const Reference& expected,
                  const std::string& what) {
    EXPECT_EQ(actual.counted, expected.counted) << what;
    EXPECT_EQ(actual.notFinite, expected.notFinite) << what;
    expectClose(actual.minimum.value, expected.minimum, what + " minimum");
    expectClose(actual.maximum.value, expected.maximum, what + " maximum");
    EXPECT_EQ(actual.minimum.slot, expected.minimumSlot) << what << " minimum's first reading";
    EXPECT_EQ(actual.maximum.slot, expected.maximumSlot) << what << " maximum's first reading";
    const double scale = std::max(std::fabs(expected.minimum), std::fabs(expected.maximum));
    expectClose(actual.mean, expected.mean, what + " mean", scale);
    expectClose(actual.standardDeviation, expected.deviation, what + " deviation", scale);
}

// Over runs that start and end inside blocks, span many, lie within one, or hold
// nothing, of every record and of a group's, on data of every kind of double.
TEST(ReadingStatisticsTest, RunsAgreeWithTwoPassesOverEveryReading) {
    struct Data {
        const char* name;
        double (*temperature)(int);
        double (*humidity)(int);
    };
    const Data shapes[] = {
        {"logger", [](int i) { return 20.0 + std::round(std::sin(i / 20.0) * 500) / 100; },
         [](int i) { return 50.0 + std::round(std::cos(i / 30.0) * 300) / 10; }},
        {"huge and tiny",
         [](int i) { return i % 3 == 0 ? Max * (i % 2 ? 1 : -1) : 4.9e-324 * (i % 7); },
         [](int i) { return i % 5 == 0 ? -Max : 1e-310 * i; }},
        {"not finite inside",
         [](int i) { return i % 11 == 0   ? NaN
                            : i % 13 == 0 ? Inf
                                          : -40.0 + i % 17; },
         [](int i) { return i % 4 == 0 ? -Inf : 100.0 - i % 9; }},
        {"a large offset", [](int i) { return 1e9 + (i % 5) * 0.001; },
         [](int i) { return -1e-9 * (i % 3); }},
        {"all alike, none finite", [](int) { return NaN; }, [](int) { return 0.0; }},
    };
    constexpr int Count = 5000;
    for (const Data& shape : shapes) {
        std::vector<data::DtsRecord> records;
        for (int i = 0; i < Count; ++i) {
            records.push_back(reading(shape.temperature(i), shape.humidity(i),
                                      static_cast<std::uint8_t>(i % 3), 38086 + i / 144,
                                      (i % 144) / 144.0));
        }
        const data::ReadingSequence all = sequenceOf(records);
        const data::MeasurementStore& store = all.store();
        std::vector<std::int32_t> groupTwo;
        for (std::int32_t slot = 1; slot <= Count; ++slot) {
            if (store.Group(slot) == 2) {
                groupTwo.push_back(slot);
            }
        }
        for (const data::ReadingSequence& sequence : {all, sequenceOf(all, groupTwo)}) {
            const bool chosen = sequence.chosenSlots() != nullptr;
            const data::StatisticsIndex index(sequence, data::sideBySide(chosen ? 3 : 1));
            const std::size_t size = index.size();
            const std::pair<std::size_t, std::size_t> runs[] = {
                {0, size - 1}, {1, size - 2}, {1023, 1024},      {100, 200},
                {5, 5},        {1024, 3071},  {700, size - 300}, {9, 8}};
            for (auto [first, last] : runs) {
                last = std::min(last, size - 1);
                std::vector<std::int32_t> slots;
                for (std::size_t position = first; position <= last && first <= last; ++position) {
                    slots.push_back(sequence.slotAt(position));
                }
                const std::string what = std::string(shape.name) + (chosen ? ", group 2" : "") +
                                         ", " + std::to_string(first) + " to " +
                                         std::to_string(last);
                const data::ReadingStatistics statistics = index.of(first, last);
                EXPECT_EQ(statistics.readings, slots.size()) << what;
                expectSeries(statistics.temperature,
                             twoPasses(slots, [&](std::int32_t s) { return store.Temperature(s); }),
                             what + ", temperature");
                expectSeries(statistics.humidity,
                             twoPasses(slots, [&](std::int32_t s) { return store.Humidity(s); }),
                             what + ", humidity");
                Reference dew = twoPasses(slots, [&](std::int32_t s) {
                    return data::dewPoint(store.Temperature(s), store.Humidity(s));
                });
                dew.deviation = NaN;
                expectSeries(statistics.dewPoint, dew, what + ", dew point");
            }
        }
    }
}

TEST(ReadingStatisticsTest, MeanKineticTemperatureAgreesWithEveryReadingsTerm) {
    std::vector<double> values;
    for (int i = 0; i < 4000; ++i) {
        values.push_back(i % 9 == 0 ? NaN : -30.0 + std::fmod(i * 0.37, 80.0));
    }
    const data::StatisticsIndex index(temperatures(values));
    for (const auto& [first, last] : {std::pair<std::size_t, std::size_t>{0, 3999}, {17, 2900}}) {
        long double sum = 0;
        std::size_t counted = 0;
        for (std::size_t i = first; i <= last; ++i) {
            if (std::isfinite(values[i])) {
                sum += std::exp(-10000.0 / (values[i] + 273.15));
                ++counted;
            }
        }
        const double expected = static_cast<double>(10000.0L / -std::log(sum / counted)) - 273.15;
        expectClose(index.of(first, last).meanKineticTemperature, expected, "MKT");
    }
}

}  // namespace
