#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace chart {

// The values a series shows, wherever they are kept: a column read from a first
// position on, or chosen positions of a column. A series reads its points through
// it and holds no copy; reading one costs an index at most.
class ValueView {
public:
    ValueView() = default;
    // Every value of a vector, in order.
    ValueView(const std::vector<double>& values)  // NOLINT: a vector is a view of itself
        : column_(values.data()), count_(values.size()) {}
    // count values of a column from position `first` on.
    ValueView(const double* column, std::size_t first, std::size_t count)
        : column_(column), first_(first), count_(count) {}
    // The values at the given positions of a column, in their order.
    ValueView(const double* column, const std::int32_t* positions, std::size_t count)
        : column_(column), positions_(positions), count_(count) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    double operator[](std::size_t index) const { return column_[positionOf(index)]; }
    // The values one after another in memory, when they are so; null otherwise.
    const double* contiguous() const { return positions_ ? nullptr : column_ + first_; }
    // Where the point at an index stands in the column.
    std::size_t positionOf(std::size_t index) const {
        return positions_ ? static_cast<std::size_t>(positions_[index]) : first_ + index;
    }

private:
    const double* column_ = nullptr;
    const std::int32_t* positions_ = nullptr;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace chart
