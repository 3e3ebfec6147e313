#include "ui/chart/model/PointTimes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace chart {

PointTimes::PointTimes(std::vector<double> seconds, std::vector<std::size_t> afterGaps)
    : seconds_(std::move(seconds)) {
    // A time that is not finite takes the one before it (the first finite one for
    // those at the start), so that every range search sees ordered numbers.
    const auto firstFinite =
        std::find_if(seconds_.begin(), seconds_.end(), [](double s) { return std::isfinite(s); });
    double before = firstFinite != seconds_.end() ? *firstFinite : 0.0;
    for (double& s : seconds_) {
        s = std::isfinite(s) ? s : before;
        before = s;
    }
    for (std::size_t i = 1; i < seconds_.size(); ++i) {
        if (!(seconds_[i] > seconds_[i - 1])) {
            stepsBack_.push_back(i);
        }
    }
    for (const std::size_t after : afterGaps) {
        if (after > 0 && after < seconds_.size() &&
            (afterGaps_.empty() || after > afterGaps_.back())) {
            afterGaps_.push_back(after);
        }
    }
    if (seconds_.empty()) {
        return;
    }
    stretchStarts_.push_back(0);
    std::set_union(stepsBack_.begin(), stepsBack_.end(), afterGaps_.begin(), afterGaps_.end(),
                   std::back_inserter(stretchStarts_));
    span_ = AxisRange{seconds_.front(), seconds_.front()};
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        span_.minimum = std::min(span_.minimum, seconds_[stretchStarts_[stretch]]);
        span_.maximum = std::max(span_.maximum, seconds_[stretchEnd(stretch) - 1]);
    }
}

std::size_t PointTimes::stretchEnd(std::size_t stretch) const {
    return stretch + 1 < stretchStarts_.size() ? stretchStarts_[stretch + 1] : seconds_.size();
}

AxisRange PointTimes::firstPoints(std::size_t count) const {
    count = std::min(count, seconds_.size());
    if (count == 0) {
        return AxisRange{};
    }
    const double first = seconds_.front();
    const double last = seconds_[count - 1];
    return AxisRange{std::min(first, last), std::max(first, last)};
}

std::vector<PointWindow> PointTimes::windowsToDraw(AxisRange range) const {
    std::vector<PointWindow> windows;
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        const std::size_t a = stretchStarts_[stretch];
        const std::size_t b = stretchEnd(stretch);
        // A stretch wholly inside the range, or wholly out of it, needs no search.
        if (seconds_[a] >= range.minimum && seconds_[b - 1] <= range.maximum) {
            windows.push_back(PointWindow{a, b - 1});
            continue;
        }
        if (seconds_[b - 1] < range.minimum || seconds_[a] > range.maximum) {
            continue;
        }
        const auto begin = seconds_.begin();
        const auto low = std::lower_bound(begin + a, begin + b, range.minimum) - begin;
        const auto high = std::upper_bound(begin + a, begin + b, range.maximum) - begin;
        const auto lowIndex = static_cast<std::size_t>(low);
        const auto highIndex = static_cast<std::size_t>(high);
        if (lowIndex == b || highIndex == a) {
            continue;  // the whole stretch lies before the range, or after it
        }
        windows.push_back(
            PointWindow{lowIndex > a ? lowIndex - 1 : a, highIndex < b ? highIndex : b - 1});
    }
    return windows;
}

std::vector<PointWindow> PointTimes::windowsWithin(AxisRange range) const {
    std::vector<PointWindow> windows;
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        const std::size_t a = stretchStarts_[stretch];
        const std::size_t b = stretchEnd(stretch);
        if (seconds_[a] >= range.minimum && seconds_[b - 1] <= range.maximum) {
            windows.push_back(PointWindow{a, b - 1});
            continue;
        }
        const auto begin = seconds_.begin();
        const auto low = std::lower_bound(begin + stretchStarts_[stretch],
                                          begin + stretchEnd(stretch), range.minimum);
        const auto high = std::upper_bound(low, begin + stretchEnd(stretch), range.maximum);
        if (low < high) {
            windows.push_back(PointWindow{static_cast<std::size_t>(low - begin),
                                          static_cast<std::size_t>(high - begin) - 1});
        }
    }
    return windows;
}

std::optional<std::size_t> PointTimes::nearest(double seconds, AxisRange range) const {
    std::optional<std::size_t> best;
    double bestDistance = 0.0;
    auto consider = [&](std::size_t index) {
        const double distance = std::fabs(seconds_[index] - seconds);
        if (!best || distance < bestDistance || (distance == bestDistance && index > *best)) {
            best = index;
            bestDistance = distance;
        }
    };
    for (const PointWindow& window : windowsWithin(range)) {
        const auto begin = seconds_.begin();
        const auto at = static_cast<std::size_t>(
            std::lower_bound(begin + window.first, begin + window.last + 1, seconds) - begin);
        if (at <= window.last) {
            consider(at);
        }
        if (at > window.first) {
            consider(at - 1);
        }
    }
    return best;
}

}  // namespace chart
