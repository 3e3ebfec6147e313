#pragma once
// The ticks of a bottom axis that counts time: at whole calendar steps (years,
// months, days, hours, minutes, seconds), the smallest step whose labels stay
// apart. All of it is arithmetic on the axis's range: its cost follows the number
// of ticks drawn, never the number of points.
//
// Time on such an axis is in seconds since the chart's day zero, 30.12.1899
// 00:00:00 (the day the date numbers of spreadsheets and loggers count from); the
// calendar is the proleptic Gregorian one.

#include <cstdint>
#include <vector>

#include "ui/chart/model/ScaleMap.h"

namespace chart {

struct CivilDate {
    std::int64_t year = 1899;
    int month = 12;  // 1 to 12
    int day = 30;    // 1 to 31
};

// The date of a day counted from day zero, and back.
CivilDate civilDateOfDay(std::int64_t day);
std::int64_t dayOfCivilDate(const CivilDate& date);

enum class CalendarUnit { Second, Minute, Hour, Day, Month, Year };

struct CalendarStep {
    CalendarUnit unit = CalendarUnit::Day;
    std::int64_t count = 1;

    // A step shorter than a day labels its ticks with the time of day as well.
    bool showsTimeOfDay() const { return unit < CalendarUnit::Day; }
    // Its length in seconds; the shortest month and year for those.
    double shortestSeconds() const;

    friend bool operator==(const CalendarStep& a, const CalendarStep& b) {
        return a.unit == b.unit && a.count == b.count;
    }
};

// The smallest step (1, 5, 10, 30 seconds; 1, 5, 10, 30 minutes; 1, 3, 6, 12
// hours; 1, 2, 7, 14 days; 1, 3, 6 months; 1, 2, 5 times a power of ten years)
// whose ticks lie at least a label's width and a gap apart along an axis of the
// given length: dateWidthPx for a date alone, dateTimeWidthPx for a date with its
// time. A range without width, or not finite, gets a day.
CalendarStep calendarStep(AxisRange seconds, double axisLengthPx, double dateWidthPx,
                          double dateTimeWidthPx);

// The ticks of a step inside the range, earliest first, in seconds since day zero.
std::vector<double> calendarTicks(AxisRange seconds, const CalendarStep& step);

}  // namespace chart
