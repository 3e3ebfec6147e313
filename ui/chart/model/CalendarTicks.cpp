#include "ui/chart/model/CalendarTicks.h"

#include <array>
#include <cmath>

namespace chart {
namespace {

constexpr std::int64_t SecondsOfDay = 86'400;
// Labels keep a fifth of their width clear of the next.
constexpr double LabelSeparation = 1.2;
constexpr std::size_t MostTicks = 10'000;
// Beyond some thirty million years a calendar step means nothing any more (and the
// day counts below stay far from overflowing).
constexpr double FarthestSeconds = 1e15;
// Day zero was a Saturday: Mondays are the days 2, 9, 16...
constexpr std::int64_t FirstMonday = 2;
// The civil date 1.1.1970 counted from day zero.
constexpr std::int64_t DaysToUnixEpoch = 25'569;

constexpr std::array<CalendarStep, 18> ShortSteps{{
    {CalendarUnit::Second, 1},
    {CalendarUnit::Second, 5},
    {CalendarUnit::Second, 10},
    {CalendarUnit::Second, 30},
    {CalendarUnit::Minute, 1},
    {CalendarUnit::Minute, 5},
    {CalendarUnit::Minute, 10},
    {CalendarUnit::Minute, 30},
    {CalendarUnit::Hour, 1},
    {CalendarUnit::Hour, 3},
    {CalendarUnit::Hour, 6},
    {CalendarUnit::Hour, 12},
    {CalendarUnit::Day, 1},
    {CalendarUnit::Day, 2},
    {CalendarUnit::Day, 7},
    {CalendarUnit::Day, 14},
    {CalendarUnit::Month, 1},
    {CalendarUnit::Month, 3},
}};

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a % b < 0) != (b < 0) ? 1 : 0);
}

bool usable(AxisRange seconds) {
    return std::isfinite(seconds.minimum) && std::isfinite(seconds.maximum) &&
           seconds.minimum <= seconds.maximum && std::fabs(seconds.minimum) < FarthestSeconds &&
           std::fabs(seconds.maximum) < FarthestSeconds;
}

// Ticks a fixed number of seconds apart, at multiples of the step from day zero:
// every step shorter than a day divides the day, so they fall on whole hours,
// minutes and seconds of each day.
std::vector<double> evenTicks(AxisRange seconds, std::int64_t step, std::int64_t offset) {
    std::vector<double> ticks;
    const auto from = static_cast<std::int64_t>(std::ceil(seconds.minimum));
    std::int64_t tick = offset + (floorDivide(from - offset - 1, step) + 1) * step;
    for (; static_cast<double>(tick) <= seconds.maximum && ticks.size() < MostTicks; tick += step) {
        ticks.push_back(static_cast<double>(tick));
    }
    return ticks;
}

// Ticks on the first day of every count-th month (counted from January of year 0),
// or of every count-th year.
std::vector<double> monthTicks(AxisRange seconds, std::int64_t months) {
    std::vector<double> ticks;
    const CivilDate start = civilDateOfDay(
        floorDivide(static_cast<std::int64_t>(std::floor(seconds.minimum)), SecondsOfDay));
    // The first multiple of the step at or after the range's first month.
    std::int64_t month = start.year * 12 + (start.month - 1);
    month = (floorDivide(month - 1, months) + 1) * months;
    for (; ticks.size() < MostTicks; month += months) {
        const std::int64_t year = floorDivide(month, 12);
        const CivilDate first{year, static_cast<int>(month - year * 12) + 1, 1};
        const double tick = static_cast<double>(dayOfCivilDate(first) * SecondsOfDay);
        if (tick > seconds.maximum) {
            break;
        }
        if (tick >= seconds.minimum) {
            ticks.push_back(tick);
        }
    }
    return ticks;
}

}  // namespace

CivilDate civilDateOfDay(std::int64_t day) {
    // Counted from 1.3.0000, in eras of 400 years (146,097 days), so that the leap
    // day ends each year.
    const std::int64_t days = day - DaysToUnixEpoch + 719'468;
    const std::int64_t era = floorDivide(days, 146'097);
    const std::int64_t dayOfEra = days - era * 146'097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

std::int64_t dayOfCivilDate(const CivilDate& date) {
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floorDivide(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468 + DaysToUnixEpoch;
}

double CalendarStep::shortestSeconds() const {
    const auto n = static_cast<double>(count);
    switch (unit) {
        case CalendarUnit::Second:
            return n;
        case CalendarUnit::Minute:
            return n * 60;
        case CalendarUnit::Hour:
            return n * 3600;
        case CalendarUnit::Day:
            return n * SecondsOfDay;
        case CalendarUnit::Month:
            return n * 28 * SecondsOfDay;
        case CalendarUnit::Year:
            return n * 365 * SecondsOfDay;
    }
    return n;
}

CalendarStep calendarStep(AxisRange seconds, double axisLengthPx, double dateWidthPx,
                          double dateTimeWidthPx) {
    if (!usable(seconds) || !(seconds.maximum > seconds.minimum) || !(axisLengthPx > 0.0)) {
        return CalendarStep{};
    }
    const double pixelsPerSecond = axisLengthPx / seconds.width();
    auto fits = [&](const CalendarStep& step) {
        const double width = step.showsTimeOfDay() ? dateTimeWidthPx : dateWidthPx;
        return step.shortestSeconds() * pixelsPerSecond >= width * LabelSeparation;
    };
    for (const CalendarStep& step : ShortSteps) {
        if (fits(step)) {
            return step;
        }
    }
    // Months by the half year, then years by 1, 2 and 5 times a power of ten.
    const CalendarStep halfYear{CalendarUnit::Month, 6};
    if (fits(halfYear)) {
        return halfYear;
    }
    for (std::int64_t decade = 1;; decade *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            const CalendarStep step{CalendarUnit::Year, factor * decade};
            // The range is bounded, so a step of its whole width fits at last.
            if (fits(step) || decade >= 100'000'000) {
                return step;
            }
        }
    }
}

std::vector<double> calendarTicks(AxisRange seconds, const CalendarStep& step) {
    if (!usable(seconds) || step.count <= 0) {
        return {};
    }
    switch (step.unit) {
        case CalendarUnit::Second:
        case CalendarUnit::Minute:
        case CalendarUnit::Hour:
            return evenTicks(seconds, static_cast<std::int64_t>(step.shortestSeconds()), 0);
        case CalendarUnit::Day:
            // Weeks start on Mondays.
            return evenTicks(seconds, step.count * SecondsOfDay,
                             step.count % 7 == 0 ? FirstMonday * SecondsOfDay : 0);
        case CalendarUnit::Month:
            return monthTicks(seconds, step.count);
        case CalendarUnit::Year:
            return monthTicks(seconds, step.count * 12);
    }
    return {};
}

}  // namespace chart
