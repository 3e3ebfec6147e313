#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/chart/model/ValueView.h"

namespace chart {

// The most decimals a value mark shows in each block of 8 and of 64 values, so that
// the widest box a block's marks can have is known without writing their texts: a
// logger's readings in steps of 0.01 never show three. Values whose text comes from
// the decimal conversion count as three; values that are not finite show no mark.
class MarkDecimals {
public:
    static constexpr std::size_t SmallBlock = 8;
    static constexpr std::size_t LargeBlock = 64;

    MarkDecimals() = default;
    explicit MarkDecimals(const ValueView& values);

    // The most decimals of the block of `points` (SmallBlock or LargeBlock) values
    // that starts at `first`, a multiple of `points`.
    int mostIn(std::size_t first, std::size_t points) const {
        const std::vector<std::uint8_t>& blocks = points == LargeBlock ? large_ : small_;
        const std::size_t block = first / points;
        return block < blocks.size() ? blocks[block] : 3;
    }

private:
    std::vector<std::uint8_t> small_;
    std::vector<std::uint8_t> large_;
};

}  // namespace chart
