/*
 * Builds a pyramid of block extremes over a series' values and answers range queries from it. The
 * constructor reads the values once through firstLevel, which stores the smallest and largest
 * finite value of each block of Fan values and, when asked, notes where the non-finite values are.
 * addLevelsAbove then folds each level into blocks of Fan entries until a single entry is left.
 * over answers a range with whole aligned blocks from the highest level that fits, plus loose
 * entries at either end, all gathered through take. The values passed to a query must be the ones
 * the pyramid was built from, because level 0 is read straight from them.
 */
#include "ui/chart/model/MinMaxPyramid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {
namespace {

// These two start values are replaced by any finite value. A block that holds no finite value
// keeps both, so its minimum stays above its maximum, and take skips it for that reason.
constexpr double NoMinimum = std::numeric_limits<double>::infinity();
constexpr double NoMaximum = -std::numeric_limits<double>::infinity();

}  // namespace

MinMaxPyramid::MinMaxPyramid(const ValueView& values, std::vector<std::size_t>* nonFinite) {
    const std::size_t count = values.size();
    // With zero or one value no level is built. over then finds levels_ empty and reads the values
    // directly.
    if (count <= 1) {
        if (nonFinite && count == 1 && !std::isfinite(values[0])) {
            nonFinite->push_back(0);
        }
        return;
    }
    levels_.push_back(firstLevel(values, nonFinite));
    addLevelsAbove();
}

MinMaxPyramid::Level MinMaxPyramid::firstLevel(const ValueView& values,
                                               std::vector<std::size_t>* nonFinite) {
    const std::size_t count = values.size();
    Level first;
    first.minimum.reserve((count + Fan - 1) / Fan);
    first.maximum.reserve(first.minimum.capacity());
    const double* inRow = values.contiguous();
    for (std::size_t block = 0; block < count; block += Fan) {
        double low = NoMinimum;
        double high = NoMaximum;
        // The fast path needs the values in one array and a full block. A non-contiguous view, or
        // a short last block, goes to the checked loop below.
        if (inRow && block + Fan <= count) {
            // A whole block in a row: finite values need no test one by one; x - x
            // is 0 for them and not a number for the others.
            double notFinite = 0.0;
            for (std::size_t i = block; i < block + Fan; ++i) {
                const double value = inRow[i];
                low = value < low ? value : low;
                high = value > high ? value : high;
                // For a finite value this adds 0. For an infinity it adds inf - inf, and for NaN
                // it adds NaN, so one non-finite value turns the sum into NaN and the test below
                // fails.
                notFinite += value - value;
            }
            if (notFinite == 0.0) {
                first.minimum.push_back(low);
                first.maximum.push_back(high);
                continue;
            }
            // The fast loop may have taken an infinity into low or high, and it notes no indices.
            // The block is therefore scanned again with the tests.
            low = NoMinimum;
            high = NoMaximum;
        }
        for (std::size_t i = block; i < std::min(count, block + Fan); ++i) {
            const double value = values[i];
            if (std::isfinite(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            } else if (nonFinite) {
                nonFinite->push_back(i);
            }
        }
        first.minimum.push_back(low);
        first.maximum.push_back(high);
    }
    return first;
}

void MinMaxPyramid::addLevelsAbove() {
    // Levels are added until one entry is left. For example, 1000 values give 125 entries, then
    // 16, then 2, then 1, so there are four levels.
    std::size_t below = levels_.back().minimum.size();
    while (below > 1) {
        Level level;
        const std::size_t blocks = (below + Fan - 1) / Fan;
        level.minimum.assign(blocks, NoMinimum);
        level.maximum.assign(blocks, NoMaximum);
        const Level& lower = levels_.back();
        for (std::size_t i = 0; i < below; ++i) {
            // Entry i of the level below belongs to block i / Fan. A block made only of empty
            // entries keeps its infinities.
            level.minimum[i / Fan] = std::min(level.minimum[i / Fan], lower.minimum[i]);
            level.maximum[i / Fan] = std::max(level.maximum[i / Fan], lower.maximum[i]);
        }
        levels_.push_back(std::move(level));
        below = blocks;
    }
}

// Level 0 of this lookup is the values themselves; level k + 1 is levels_[k].
void MinMaxPyramid::take(Extremes& into, const ValueView& values, std::size_t level,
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
    // The first accepted entry sets both ends. Later entries only widen them.
    if (!into.any) {
        into = Extremes{true, low, high};
        return;
    }
    into.minimum = std::min(into.minimum, low);
    into.maximum = std::max(into.maximum, high);
}

MinMaxPyramid::Extremes MinMaxPyramid::overall(const ValueView& values) const {
    // Empty values give Extremes with any false, and last is never computed as 0 - 1.
    return values.empty() ? Extremes() : over(values, 0, values.size() - 1);
}

MinMaxPyramid::Extremes MinMaxPyramid::over(const ValueView& values, std::size_t first,
                                            std::size_t last) const {
    Extremes result;
    if (first > last || last >= values.size()) {
        return result;
    }
    // A whole block of 8, 64, 512... values from a multiple of their number is one
    // entry of the pyramid.
    const std::size_t count = last + 1 - first;
    // Worked case: first = 64, last = 127 gives count 64. The size 8 does not match, but the size
    // 64 does and 64 % 64 is 0, so take reads entry 1 of levels_[1], which covers values 64 to
    // 127.
    std::size_t blockLevel = 0;
    for (std::size_t size = Fan; size <= count && blockLevel < levels_.size(); size *= Fan) {
        if (size == count && first % size == 0) {
            take(result, values, blockLevel + 1, first / size);
            return result;
        }
        ++blockLevel;
    }
    // Climb while whole blocks remain between the ends, taking the loose entries at
    // either end on the way up.
    std::size_t level = 0;
    std::size_t low = first;
    std::size_t high = last + 1;  // one past the end
    while (low < high) {
        // The climb stops when no higher level exists or fewer than two blocks' worth of entries
        // remain. Those entries are read one by one at the current level.
        if (level == levels_.size() || high - low < 2 * Fan) {
            for (std::size_t i = low; i < high; ++i) {
                take(result, values, level, i);
            }
            break;
        }
        // Example: first = 3, last = 100 gives low 3 and high 101. Values 3 to 7 and 96 to 100 are
        // taken, then low becomes 1 and high becomes 12 at level 1. Those 11 entries, covering
        // values 8 to 95, are read directly.
        while (low % Fan != 0) {
            take(result, values, level, low++);
        }
        while (high % Fan != 0) {
            take(result, values, level, --high);
        }
        // After peeling, both ends are multiples of Fan, so this division is exact.
        low /= Fan;
        high /= Fan;
        ++level;
    }
    return result;
}

}  // namespace chart
