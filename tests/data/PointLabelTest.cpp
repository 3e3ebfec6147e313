/*
 * Checks the conversion of a day number and a day-fraction time into a label "dd.mm.yyyy
 * [hh:mm:ss]", with day 0 being 30.12.1899 and the time separator given by the caller. It also
 * checks which numbers fail with ConversionError, and that secondsOfLabel rounds to milliseconds
 * as std::nearbyint does. The last two tests cover the label of a store never loaded and the
 * three-digit group text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "data/DateNumber.h"
#include "data/GroupText.h"
#include "data/PointLabel.h"

namespace {

struct LabelCase {
    const char* name;
    double date;
    double time;
    const char* separator;
    const char* label;
};

class PointLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PointLabelTest, FormatsDateAndTime) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(data::formatPointLabel(c.date, c.time, c.separator), c.label);
}

// Only the whole part of the date and the fraction of the time are used: 38086 is 09.04.2004 and
// 0.5 is noon.
INSTANTIATE_TEST_SUITE_P(
    Formatting, PointLabelTest,
    ::testing::Values(
        LabelCase{"WorkedExample", 38086, 0.5, ":", "09.04.2004 [12:00:00]"},
        LabelCase{"DayZero", 0, 0, ":", "30.12.1899 [00:00:00]"},
        LabelCase{"YearKeepsItsCentury", 36161, 0.25, ":", "01.01.1999 [06:00:00]"},
        LabelCase{"Year2100", 73051, 0, ":", "01.01.2100 [00:00:00]"},
        LabelCase{"LeapDay", 36585, 0, ":", "29.02.2000 [00:00:00]"},
        LabelCase{"DateUsesWholeDayOnly", 38086.99, 0, ":", "09.04.2004 [00:00:00]"},
        LabelCase{"TimeUsesTimeOfDayOnly", 0, 38086.75, ":", "30.12.1899 [18:00:00]"},
        LabelCase{"HairBelowMidnightRoundsUp", 0, 0.99999999999, ":", "30.12.1899 [00:00:00]"},
        LabelCase{"NegativeTimeCountsFromMidnight", -0.25, -0.25, ":", "30.12.1899 [06:00:00]"},
        LabelCase{"SecondsAreTruncated", 0, (12 * 3600 + 59.9) / 86400.0, ":",
                  "30.12.1899 [12:00:59]"},
        LabelCase{"LastSecondOfDay", 0, 86399.0 / 86400.0, ":", "30.12.1899 [23:59:59]"},
        LabelCase{"FirstDayOfYearOne", -693593, 0, ":", "01.01.0001 [00:00:00]"},
        LabelCase{"BeforeYearOne", -693594, 0, ":", "00.00.0000 [00:00:00]"},
        LabelCase{"FarBeforeYearOne", -4e9, 0, ":", "00.00.0000 [00:00:00]"},
        LabelCase{"YearBeyond9999", 2958466, 0, ":", "01.01.10000 [00:00:00]"},
        LabelCase{"LocaleSeparator", 38086, 0.5, ".", "09.04.2004 [12.00.00]"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// NaN, the infinities and magnitudes of 2^32 days or more cannot be converted.
class UnconvertibleTest : public ::testing::TestWithParam<double> {};

TEST_P(UnconvertibleTest, FailsInDateAndInTime) {
    const double bad = GetParam();
    EXPECT_FALSE(data::isConvertibleDateNumber(bad));
    EXPECT_THROW(data::formatPointLabel(bad, 0.5, ":"), data::ConversionError);
    try {
        data::formatPointLabel(38086, bad, ":");
        FAIL() << "no failure for " << bad;
    } catch (const data::ConversionError& failure) {
        // Both the date and the time fail with this exact message text.
        EXPECT_STREQ(failure.what(), "Invalid floating point operation");
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, UnconvertibleTest,
                         ::testing::Values(std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(), 4294967296.0,
                                           -4294967296.0, 1e300));

// The largest magnitude below 2^32 still converts, for the date and, negative, for the time.
TEST(ConvertibleLimitTest, JustBelowTwoToThe32DaysConverts) {
    EXPECT_TRUE(data::isConvertibleDateNumber(4294967295.0));
    EXPECT_NO_THROW(data::formatPointLabel(4294967295.0, -4294967295.5, ":"));
}

// The moment of a label, rounded to whole milliseconds without a call, is the one
// std::nearbyint gives: half-way cases to even, both signs, up to the largest
// convertible numbers.
TEST(DateNumberTest, MomentsRoundAsNearbyintDoes) {
    // Both numbers are rounded to whole milliseconds. The date's days are truncated toward zero
    // and the time's sign is dropped, before it is reduced to a day and cut to whole seconds. For
    // example, 38086.75 and 0.5 give 38086 × 86400 + 43200.
    auto reference = [](double date, double time) {
        const auto milliseconds = [](double number) {
            return static_cast<std::int64_t>(std::nearbyint(number * 86'400'000.0));
        };
        return milliseconds(date) / 86'400'000 * 86'400 +
               std::llabs(milliseconds(time)) % 86'400'000 / 1000;
    };
    // Values exactly half-way between milliseconds test rounding to even; values just below 1 test
    // rounding up to a whole day.
    std::vector<double> numbers = {0.0,
                                   -0.0,
                                   0.5,
                                   -0.5,
                                   1.5 / 86'400'000,
                                   2.5 / 86'400'000,
                                   -2.5 / 86'400'000,
                                   38086.75,
                                   -693593.25,
                                   4294967295.999,
                                   -4294967295.5,
                                   0.999999994212963,
                                   0.99999999537037};
    std::uint64_t state = 7;
    for (int i = 0; i < 100'000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // A whole number of milliseconds between -50,000,000 and 49,999,999.
        const double whole = double(std::int64_t(state >> 20) % 100'000'000 - 50'000'000);
        numbers.push_back(whole / 86'400'000.0);          // whole milliseconds
        numbers.push_back((whole + 0.5) / 86'400'000.0);  // half-way between two
        // Large magnitudes of alternating sign; those that cannot be converted are skipped below.
        numbers.push_back(std::ldexp(double(state >> 11), -20) * (i % 2 ? 1 : -1));
    }
    // Consecutive numbers serve as date and time, so each number is tried in both roles.
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
        const double date = numbers[i];
        const double time = numbers[i + 1];
        if (data::isConvertibleDateNumber(date) && data::isConvertibleDateNumber(time)) {
            ASSERT_EQ(data::secondsOfLabel(date, time), reference(date, time))
                << date << " " << time;
        }
    }
}

// A store never loaded reads as date 0 and time 0 at slot 0.
TEST(PointLabelTest, NeverLoadedStoreGivesDayZero) {
    const data::MeasurementStore store;
    EXPECT_EQ(data::PointLabel(store, 0, ":"), "30.12.1899 [00:00:00]");
}

TEST(GroupTextTest, ThreeDigitsWithLeadingZeros) {
    EXPECT_EQ(data::GroupText(0), "000");
    EXPECT_EQ(data::GroupText(7), "007");
    EXPECT_EQ(data::GroupText(42), "042");
    EXPECT_EQ(data::GroupText(255), "255");
}

}  // namespace
