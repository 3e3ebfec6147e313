#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace chart {

// The separators of the user's locale.
struct NumberSeparators {
    std::string grouping = ",";
    std::string decimal = ".";
};

// A value as "#,##0.###": thousands grouped, no decimals for whole numbers, at most
// three otherwise. From 1e15 on, where a double no longer holds every digit, the
// value is written in exponent form with at most three decimals, 1.798E+308, so that
// a label never grows past a dozen characters. The digits never depend on the C
// library's locale; only the given separators do. Values that are not finite give
// an empty text.
std::string formatValue(double value, const NumberSeparators& separators);
// The same text, always through the standard library's decimal conversion; value
// marks are formatted by the hundred thousand, so formatValue takes the thousandths
// of ordinary values from integer arithmetic where that is sure to round alike.
std::string formatValueByConversion(double value, const NumberSeparators& separators);

// What decides the width of formatValue's text below 1e6, where it is fixed: whether
// a minus shows, the whole digits (each three after the first group with a grouping
// separator before them) and the decimals, with a decimal separator before them.
struct ValueTextShape {
    bool minus = false;
    int wholeDigits = 1;
    int decimals = 0;
};
// The magnitude's thousandths from integer arithmetic, where that rounds as the
// decimal conversion does: below 1e6 a value's thousandths are a product away from
// an integer with an error far below the guard, so rounding that product decides
// as the conversion does, except too near a half, where it is not used (false).
inline bool quickThousandths(double magnitude, std::uint64_t& thousandths) {
    constexpr double QuickMagnitudeBelow = 1e6;
    constexpr double HalfGuard = 1e-6;
    if (!(magnitude < QuickMagnitudeBelow)) {
        return false;
    }
    const double scaled = magnitude * 1000.0;
    // Below 1e9 and not negative, truncating is flooring.
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);  // exact
    if (std::fabs(fraction - 0.5) < HalfGuard) {
        return false;
    }
    thousandths = whole + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The shape of the text formatValue writes, found without writing it; false where
// the text is written by the decimal conversion (not finite, large, or a value too
// near a half-thousandth).
inline bool quickValueTextShape(double value, ValueTextShape& shape) {
    std::uint64_t thousandths = 0;
    if (!std::isfinite(value) || !quickThousandths(std::fabs(value), thousandths)) {
        return false;
    }
    shape.minus = std::signbit(value) && thousandths != 0;
    // Below a million, or a million itself where rounding carried.
    const std::uint64_t whole = thousandths / 1000;
    shape.wholeDigits = 1 + (whole >= 10 ? 1 : 0) + (whole >= 100 ? 1 : 0) +
                        (whole >= 1000 ? 1 : 0) + (whole >= 10000 ? 1 : 0) +
                        (whole >= 100000 ? 1 : 0) + (whole >= 1000000 ? 1 : 0);
    const auto fraction = static_cast<unsigned>(thousandths % 1000);
    shape.decimals = fraction == 0 ? 0 : fraction % 100 == 0 ? 1 : fraction % 10 == 0 ? 2 : 3;
    return true;
}

// Magnitudes from which formatValue writes the exponent form.
inline constexpr double ExponentFormFrom = 1e15;

// At most how many characters formatValue writes for a value of this magnitude or
// less, each separator counted as one character: a bound that costs a few
// comparisons, for skipping marks that cannot show before their text is made.
int longestValueText(double magnitude);
// At most how many whole digits the fixed form writes for a value of this
// magnitude or less: 1 to 16.
int mostWholeDigits(double magnitude);

}  // namespace chart
