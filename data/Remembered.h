#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace data {

// A function's results for the values met lately, each the function's own, bit for
// bit. Loggers write readings of a few decimals, so the same temperature and the
// same humidity come back again and again: their exp() and log() are looked up
// instead of worked out. Every place starts as zero's, so that any value found there
// has its true result.
template <double (*Function)(double)>
class Remembered {
public:
    Remembered() {
        keys_.fill(0);
        results_.fill(Function(0.0));
    }

    double operator()(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const std::size_t place = (bits * 0x9E3779B97F4A7C15ULL) >> (64 - PlaceBits);
        if (keys_[place] != bits) {
            keys_[place] = bits;
            results_[place] = Function(value);
        }
        return results_[place];
    }

private:
    static constexpr int PlaceBits = 12;
    std::array<std::uint64_t, std::size_t{1} << PlaceBits> keys_;
    std::array<double, std::size_t{1} << PlaceBits> results_;
};

}  // namespace data
