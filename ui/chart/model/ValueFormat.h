#pragma once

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
// The shape of the text formatValue writes, found without writing it; false where
// the text is written by the decimal conversion (not finite, large, or a value too
// near a half-thousandth).
bool quickValueTextShape(double value, ValueTextShape& shape);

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
