#pragma once
// Reads a fuzz input as a sequence of choices: whole numbers in a range, doubles
// (any bit pattern, or within a range), and yes/no. Once the bytes run out every
// choice is the smallest one, so each input gives one definite run.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t remaining() const { return size_ - position_; }

    // A whole number from lowest to highest, both included.
    template <typename Integer>
    Integer integerIn(Integer lowest, Integer highest) {
        const auto span = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest);
        std::uint64_t raw = 0;
        for (std::uint64_t left = span; left > 0 && remaining() > 0; left >>= 8) {
            raw = (raw << 8) | data_[position_++];
        }
        const std::uint64_t offset = span == UINT64_MAX ? raw : raw % (span + 1);
        return static_cast<Integer>(static_cast<std::uint64_t>(lowest) + offset);
    }

    bool yes() { return integerIn(0, 1) == 1; }

    // Any double, NaN and the infinities included.
    double anyDouble() {
        const auto bits = integerIn<std::uint64_t>(0, UINT64_MAX);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A double from lowest to highest.
    double doubleIn(double lowest, double highest) {
        const double share = integerIn<std::uint32_t>(0, UINT32_MAX) / double(UINT32_MAX);
        return lowest + (highest - lowest) * share;
    }

    double pick(std::initializer_list<double> values) {
        return values.begin()[integerIn<std::size_t>(0, values.size() - 1)];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};
