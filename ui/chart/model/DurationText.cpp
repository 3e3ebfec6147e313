/*
 * Rounds a count of seconds, drops its sign, caps it, splits it into days, hours, minutes and
 * seconds, and prints the two largest units.
 */
#include "ui/chart/model/DurationText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace chart {

std::string shortDuration(double seconds) {
    // Beyond some thirty million years a duration is "many days" all the same.
    const double clamped = std::fmin(std::fabs(std::round(seconds)), 1e15);
    const auto whole = static_cast<std::int64_t>(std::isnan(clamped) ? 0.0 : clamped);
    // Each unit is the count divided down and reduced modulo the next larger one: 3725 s gives 0
    // d, 1 h, 2 min, 5 s.
    const std::int64_t days = whole / 86'400;
    const std::int64_t hours = whole / 3600 % 24;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t rest = whole % 60;
    char text[64];
    // The largest nonzero unit picks the format, so 3725 s prints "1 h 02 min".
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lld d %02lld h", static_cast<long long>(days),
                      static_cast<long long>(hours));
    } else if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld h %02lld min", static_cast<long long>(hours),
                      static_cast<long long>(minutes));
    } else if (minutes > 0) {
        std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(minutes),
                      static_cast<long long>(rest));
    } else {
        std::snprintf(text, sizeof text, "%lld s", static_cast<long long>(rest));
    }
    return text;
}

}  // namespace chart
