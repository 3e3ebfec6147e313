#pragma once

#include <array>
#include <cmath>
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
    Remembered() { places_.fill(Place{0, Function(0.0)}); }

    double operator()(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Place& kept = places_[placeOf(value, bits)];
        if (kept.key != bits) {
            kept = Place{bits, Function(value)};
        }
        return kept.result;
    }

private:
    static constexpr int PlaceBits = 12;
    static constexpr std::size_t Mask = (std::size_t{1} << PlaceBits) - 1;

    // Values of a few decimals a reading apart go to places side by side, so that
    // the values of a stretch of readings do not push each other out: the place
    // follows the value in 1/128ths (finer than the 0.01 of most loggers); values
    // too large for that are spread by their bits.
    static std::size_t placeOf(double value, std::uint64_t bits) {
        if (std::fabs(value) < 1e15) {
            return static_cast<std::size_t>(static_cast<std::int64_t>(value * 128.0)) & Mask;
        }
        return (bits * 0x9E3779B97F4A7C15ULL) >> (64 - PlaceBits);
    }
    // A value's key and result side by side: one line of the cache to read.
    struct Place {
        std::uint64_t key;
        double result;
    };
    std::array<Place, std::size_t{1} << PlaceBits> places_;
};

}  // namespace data
