#include "ui/chart/model/MinMaxPyramid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {
namespace {

constexpr double NoMinimum = std::numeric_limits<double>::infinity();
constexpr double NoMaximum = -std::numeric_limits<double>::infinity();

}  // namespace

MinMaxPyramid::MinMaxPyramid(const std::vector<double>& values) {
    std::size_t below = values.size();
    auto minimumBelow = [&](std::size_t i) {
        return levels_.empty() ? (std::isfinite(values[i]) ? values[i] : NoMinimum)
                               : levels_.back().minimum[i];
    };
    auto maximumBelow = [&](std::size_t i) {
        return levels_.empty() ? (std::isfinite(values[i]) ? values[i] : NoMaximum)
                               : levels_.back().maximum[i];
    };
    while (below > 1) {
        Level level;
        const std::size_t blocks = (below + Fan - 1) / Fan;
        level.minimum.assign(blocks, NoMinimum);
        level.maximum.assign(blocks, NoMaximum);
        for (std::size_t i = 0; i < below; ++i) {
            level.minimum[i / Fan] = std::min(level.minimum[i / Fan], minimumBelow(i));
            level.maximum[i / Fan] = std::max(level.maximum[i / Fan], maximumBelow(i));
        }
        levels_.push_back(std::move(level));
        below = blocks;
    }
}

// Level 0 of this lookup is the values themselves; level k + 1 is levels_[k].
void MinMaxPyramid::take(Extremes& into, const std::vector<double>& values, std::size_t level,
                         std::size_t index) const {
    double low = 0.0;
    double high = 0.0;
    if (level == 0) {
        low = high = values[index];
        if (!std::isfinite(low)) {
            return;
        }
    } else {
        low = levels_[level - 1].minimum[index];
        high = levels_[level - 1].maximum[index];
        if (low > high) {
            return;  // a block without finite values
        }
    }
    if (!into.any) {
        into = Extremes{true, low, high};
        return;
    }
    into.minimum = std::min(into.minimum, low);
    into.maximum = std::max(into.maximum, high);
}

MinMaxPyramid::Extremes MinMaxPyramid::over(const std::vector<double>& values, std::size_t first,
                                            std::size_t last) const {
    Extremes result;
    if (first > last || last >= values.size()) {
        return result;
    }
    // Climb while whole blocks remain between the ends, taking the loose entries at
    // either end on the way up.
    std::size_t level = 0;
    std::size_t low = first;
    std::size_t high = last + 1;  // one past the end
    while (low < high) {
        if (level == levels_.size() || high - low < 2 * Fan) {
            for (std::size_t i = low; i < high; ++i) {
                take(result, values, level, i);
            }
            break;
        }
        while (low % Fan != 0) {
            take(result, values, level, low++);
        }
        while (high % Fan != 0) {
            take(result, values, level, --high);
        }
        low /= Fan;
        high /= Fan;
        ++level;
    }
    return result;
}

}  // namespace chart
