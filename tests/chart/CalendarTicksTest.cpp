#include "ui/chart/model/CalendarTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using chart::AxisRange;
using chart::CalendarStep;
using chart::CalendarUnit;
using chart::CivilDate;

constexpr double Day = 86'400;

// The calendar walked plainly, a day at a time.
bool leap(long long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int monthLength(long long y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}
void nextDay(CivilDate& d) {
    if (++d.day > monthLength(d.year, d.month)) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
}
void dayBefore(CivilDate& d) {
    if (--d.day < 1) {
        if (--d.month < 1) {
            d.month = 12;
            --d.year;
        }
        d.day = monthLength(d.year, d.month);
    }
}

TEST(CalendarTicksTest, DatesAreTheCalendarsOwnBothWays) {
    // From day zero, 30.12.1899, some 2,200 years either way.
    for (const int direction : {1, -1}) {
        CivilDate expected{1899, 12, 30};
        for (long long day = 0; std::llabs(day) <= 800'000; day += direction) {
            if (day % 997 == 0 || std::llabs(day) < 1500) {
                const CivilDate got = chart::civilDateOfDay(day);
                ASSERT_EQ(got.year, expected.year) << day;
                ASSERT_EQ(got.month, expected.month) << day;
                ASSERT_EQ(got.day, expected.day) << day;
                ASSERT_EQ(chart::dayOfCivilDate(got), day);
            }
            direction > 0 ? nextDay(expected) : dayBefore(expected);
        }
    }
    // The date numbers' own example: 38086 is 09.04.2004.
    EXPECT_EQ(chart::dayOfCivilDate({2004, 4, 9}), 38086);
}

// Labels 70 px wide for a date, 130 px with its time, on an axis 1,000 px long: a
// step must span 84 px or 156 px.
TEST(CalendarTicksTest, PicksTheSmallestCalendarStepWhoseLabelsStayApart) {
    struct Case {
        double seconds;
        CalendarStep expected;
    };
    const Case cases[] = {
        {60, {CalendarUnit::Second, 10}},          // 0.06 s a pixel: 10 s is 167 px
        {3600, {CalendarUnit::Minute, 10}},        // 5 min is 83 px, 10 min 167 px
        {86'400, {CalendarUnit::Hour, 6}},         // 3 h is 125 px, short of a time's 156
        {2 * 86'400, {CalendarUnit::Hour, 12}},    //
        {10 * 86'400, {CalendarUnit::Day, 1}},     // a date alone: 100 px
        {60 * 86'400, {CalendarUnit::Day, 7}},     // 2 days 33 px, a week 117 px
        {365 * 86'400, {CalendarUnit::Month, 3}},  // the shortest month 77 px: a quarter
        {30 * 365 * 86'400, {CalendarUnit::Year, 5}},
        {1e9 * 86'400, {CalendarUnit::Year, 500'000}},  // a year 0.000365 px
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chart::calendarStep({1e9, 1e9 + c.seconds}, 1000, 70, 130), c.expected)
            << c.seconds;
    }
    // Nothing to step over: a day.
    EXPECT_EQ(chart::calendarStep({5, 5}, 1000, 70, 130), CalendarStep{});
    EXPECT_EQ(chart::calendarStep({0, std::numeric_limits<double>::infinity()}, 1000, 70, 130),
              CalendarStep{});
}

TEST(CalendarTicksTest, TicksFallOnWholeCalendarSteps) {
    const double jan2024 = chart::dayOfCivilDate({2024, 1, 1}) * Day;
    // Hours: whole hours, the range's own ends included.
    EXPECT_EQ(
        chart::calendarTicks({jan2024 + 3600, jan2024 + 4 * 3600 + 1}, {CalendarUnit::Hour, 1}),
        (std::vector<double>{jan2024 + 3600, jan2024 + 7200, jan2024 + 10'800, jan2024 + 14'400}));
    // Weeks start on Mondays (1.1.2024 was one).
    const std::vector<double> weeks =
        chart::calendarTicks({jan2024 - 3 * Day, jan2024 + 20 * Day}, {CalendarUnit::Day, 7});
    EXPECT_EQ(weeks, (std::vector<double>{jan2024, jan2024 + 7 * Day, jan2024 + 14 * Day}));
    // Quarters through a leap February; years by two, before day zero too.
    std::vector<double> quarters;
    for (const int month : {1, 4, 7, 10}) {
        quarters.push_back(chart::dayOfCivilDate({2024, month, 1}) * Day);
    }
    EXPECT_EQ(chart::calendarTicks({jan2024 - Day, jan2024 + 300 * Day}, {CalendarUnit::Month, 3}),
              quarters);
    const double y1896 = chart::dayOfCivilDate({1896, 1, 1}) * Day;
    const double y1898 = chart::dayOfCivilDate({1898, 1, 1}) * Day;
    const double y1900 = chart::dayOfCivilDate({1900, 1, 1}) * Day;
    EXPECT_EQ(chart::calendarTicks({y1896 + 1, y1900}, {CalendarUnit::Year, 2}),
              (std::vector<double>{y1898, y1900}));
    // Ranges no calendar can tick.
    EXPECT_TRUE(chart::calendarTicks({std::nan(""), 1}, {CalendarUnit::Day, 1}).empty());
    EXPECT_TRUE(chart::calendarTicks({0, 1e300}, {CalendarUnit::Year, 1}).empty());
}

}  // namespace
