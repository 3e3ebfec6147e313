/*
 * Records, for each block of 8 and of 64 values, the most decimals any value's text shows, folding
 * each small block's maximum into its large block.
 */
#include "ui/chart/model/MarkDecimals.h"

#include <algorithm>
#include <cmath>

#include "ui/chart/model/ValueFormat.h"

namespace chart {
namespace {

int decimalsOf(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    ValueTextShape shape;
    // Where the quick shape fails, the text comes from the decimal conversion, which counts as
    // three.
    return quickValueTextShape(value, shape) ? shape.decimals : 3;
}

}  // namespace

MarkDecimals::MarkDecimals(const ValueView& values) {
    const std::size_t count = values.size();
    small_.resize((count + SmallBlock - 1) / SmallBlock);
    large_.resize((count + LargeBlock - 1) / LargeBlock);
    for (std::size_t block = 0; block < small_.size(); ++block) {
        int most = 0;
        const std::size_t end = std::min(count, (block + 1) * SmallBlock);
        for (std::size_t i = block * SmallBlock; i < end; ++i) {
            most = std::max(most, decimalsOf(values[i]));
        }
        small_[block] = static_cast<std::uint8_t>(most);
        // SmallBlock divides LargeBlock, so small block 9 (values 72..79) folds into large block
        // 1.
        std::uint8_t& large = large_[block * SmallBlock / LargeBlock];
        large = std::max(large, small_[block]);
    }
}

}  // namespace chart
