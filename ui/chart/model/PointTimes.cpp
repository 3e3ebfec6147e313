#include "ui/chart/model/PointTimes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace chart {

PointTimes::PointTimes(const std::vector<double>& seconds,
                       const std::vector<std::size_t>& afterGaps)
    : PointTimes(
          seconds.size(), [&seconds](double* to) { std::copy(seconds.begin(), seconds.end(), to); },
          afterGaps) {}

PointTimes::PointTimes(std::size_t count, const std::function<void(double* seconds)>& fill,
                       const std::vector<std::size_t>& afterGaps)
    : size_(count), seconds_(new double[count]) {
    fill(seconds_.get());
    take(afterGaps);
}

void PointTimes::take(const std::vector<std::size_t>& afterGaps) {
    double* const seconds = seconds_.get();
    // The steps back, in one pass over times that are mostly all finite; a time
    // that is not finite takes the one before it (the first finite one for those at
    // the start), so that every range search sees ordered numbers, and the pass is
    // made again.
    std::size_t i = 1;
    for (; i < size_ && std::isfinite(seconds[i]); ++i) {
        if (!(seconds[i] > seconds[i - 1])) {
            stepsBack_.push_back(i);
        }
    }
    if (i < size_ || (size_ > 0 && !std::isfinite(seconds[0]))) {
        const double* firstFinite =
            std::find_if(seconds, seconds + size_, [](double s) { return std::isfinite(s); });
        double before = firstFinite != seconds + size_ ? *firstFinite : 0.0;
        stepsBack_.clear();
        for (std::size_t j = 0; j < size_; ++j) {
            seconds[j] = std::isfinite(seconds[j]) ? seconds[j] : before;
            if (j > 0 && !(seconds[j] > before)) {
                stepsBack_.push_back(j);
            }
            before = seconds[j];
        }
    }
    for (const std::size_t after : afterGaps) {
        if (after > 0 && after < size_ && (afterGaps_.empty() || after > afterGaps_.back())) {
            afterGaps_.push_back(after);
        }
    }
    if (size_ == 0) {
        return;
    }
    stretchStarts_.push_back(0);
    std::set_union(stepsBack_.begin(), stepsBack_.end(), afterGaps_.begin(), afterGaps_.end(),
                   std::back_inserter(stretchStarts_));
    span_ = AxisRange{seconds[0], seconds[0]};
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        span_.minimum = std::min(span_.minimum, seconds[stretchStarts_[stretch]]);
        span_.maximum = std::max(span_.maximum, seconds[stretchEnd(stretch) - 1]);
    }
}

std::size_t PointTimes::firstFrom(std::size_t from, std::size_t to, double seconds,
                                  bool upper) const {
    const double* begin = seconds_.get();
    const double* found = upper ? std::upper_bound(begin + from, begin + to, seconds)
                                : std::lower_bound(begin + from, begin + to, seconds);
    return static_cast<std::size_t>(found - begin);
}

std::size_t PointTimes::stretchEnd(std::size_t stretch) const {
    return stretch + 1 < stretchStarts_.size() ? stretchStarts_[stretch + 1] : size_;
}

AxisRange PointTimes::firstPoints(std::size_t count) const {
    count = std::min(count, size_);
    if (count == 0) {
        return AxisRange{};
    }
    const double first = seconds_[0];
    const double last = seconds_[count - 1];
    return AxisRange{std::min(first, last), std::max(first, last)};
}

std::pair<std::size_t, std::size_t> PointTimes::insideOf(std::size_t stretch,
                                                         AxisRange range) const {
    const std::size_t a = stretchStarts_[stretch];
    const std::size_t b = stretchEnd(stretch);
    // A stretch wholly inside the range, or wholly out of it, needs no search.
    if (seconds_[a] >= range.minimum && seconds_[b - 1] <= range.maximum) {
        return {a, b};
    }
    if (seconds_[b - 1] < range.minimum) {
        return {b, b};
    }
    if (seconds_[a] > range.maximum) {
        return {a, a};
    }
    const std::size_t low = firstFrom(a, b, range.minimum, false);
    return {low, firstFrom(low, b, range.maximum, true)};
}

std::vector<PointWindow> PointTimes::windowsToDraw(AxisRange range) const {
    std::vector<PointWindow> windows;
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        const std::size_t a = stretchStarts_[stretch];
        const std::size_t b = stretchEnd(stretch);
        const auto [low, high] = insideOf(stretch, range);
        if (low == b || high == a) {
            continue;  // the whole stretch lies before the range, or after it
        }
        windows.push_back(PointWindow{low > a ? low - 1 : a, high < b ? high : b - 1});
    }
    return windows;
}

std::vector<PointWindow> PointTimes::windowsWithin(AxisRange range) const {
    std::vector<PointWindow> windows;
    for (std::size_t stretch = 0; stretch < stretchStarts_.size(); ++stretch) {
        const auto [low, high] = insideOf(stretch, range);
        if (low < high) {
            windows.push_back(PointWindow{low, high - 1});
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
        const std::size_t at = firstFrom(window.first, window.last + 1, seconds, false);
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
