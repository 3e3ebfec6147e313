#include "ui/chart/model/ValueFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace chart {
namespace {

// Drops the zeros at the end of a fraction, and the fraction when nothing is left.
std::string_view withoutTrailingZeros(std::string_view fraction) {
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    return fraction;
}

void appendGrouped(std::string& result, std::string_view whole, const std::string& grouping) {
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            result.append(grouping);
        }
        result.push_back(whole[i]);
    }
}

void appendFraction(std::string& result, std::string_view fraction, const std::string& decimal) {
    if (!fraction.empty()) {
        result.append(decimal);
        result.append(fraction);
    }
}

// A magnitude with three decimals, digits and "." only: no locale changes them.
std::string threeDecimals(double magnitude, std::chars_format format) {
    std::array<char, 64> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format, 3).ptr;
    return std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

// d.ddd as "d.ddd" and the exponent as "E+nn".
std::string exponentForm(double magnitude, bool negative, const NumberSeparators& separators) {
    const std::string digits = threeDecimals(magnitude, std::chars_format::scientific);
    const std::string_view text(digits);
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    std::string result = negative ? "-" : "";
    result.append(mantissa.substr(0, point));
    if (point != std::string_view::npos) {
        appendFraction(result, withoutTrailingZeros(mantissa.substr(point + 1)),
                       separators.decimal);
    }
    result.push_back('E');
    result.append(text.substr(e + 1));  // sign and at least two digits
    return result;
}

}  // namespace

int mostWholeDigits(double magnitude) {
    // Rounding to three decimals may carry into one more digit.
    int digits = 1;
    for (double limit = 10.0; digits < 16 && !(magnitude + 0.001 < limit); limit *= 10.0) {
        ++digits;
    }
    return digits;
}

int longestValueText(double magnitude) {
    constexpr int Sign = 1;
    constexpr int Decimals = 1 + 3;  // the separator and three digits
    // From 1e15 on the exponent form is shorter than the longest fixed form below.
    const int digits = mostWholeDigits(magnitude);
    return Sign + digits + (digits - 1) / 3 + Decimals;
}

namespace {

// "#,##0.###" of a finite value below 1e15, from its magnitude's three-decimal digits
// ("ddd.ddd").
std::string fixedForm(bool negative, std::string_view digits, const NumberSeparators& separators) {
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = withoutTrailingZeros(digits.substr(point + 1));
    std::string result;
    if (negative && (whole != "0" || !fraction.empty())) {
        result.push_back('-');
    }
    appendGrouped(result, whole, separators.grouping);
    appendFraction(result, fraction, separators.decimal);
    return result;
}

// Below this magnitude a value's thousandths are a product away from an integer
// with an error far below the guard, so rounding that product decides as the
// decimal conversion does, except too near a half, where the product is not used.
constexpr double QuickMagnitudeBelow = 1e6;
constexpr double HalfGuard = 1e-6;

// The magnitude's thousandths, from integers; false where the rounding could differ
// from the exact decimal conversion's.
bool quickThousandths(double magnitude, std::uint64_t& thousandths) {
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

// The magnitude's digits with three decimals, "ddd.ddd", from integers; false where
// the rounding could differ from the exact decimal conversion's.
bool quickThreeDecimals(double magnitude, std::array<char, 24>& buffer, std::size_t& length) {
    std::uint64_t thousandths = 0;
    if (!quickThousandths(magnitude, thousandths)) {
        return false;
    }
    const std::uint64_t whole = thousandths / 1000;
    const auto decimals = static_cast<unsigned>(thousandths % 1000);
    char* end = std::to_chars(buffer.data(), buffer.data() + 16, whole).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + decimals / 100);
    *end++ = static_cast<char>('0' + decimals / 10 % 10);
    *end++ = static_cast<char>('0' + decimals % 10);
    length = static_cast<std::size_t>(end - buffer.data());
    return true;
}

}  // namespace

std::string formatValue(double value, const NumberSeparators& separators) {
    std::array<char, 24> buffer{};
    std::size_t length = 0;
    if (std::isfinite(value) && quickThreeDecimals(std::fabs(value), buffer, length)) {
        return fixedForm(std::signbit(value), std::string_view(buffer.data(), length), separators);
    }
    return formatValueByConversion(value, separators);
}

bool quickValueTextShape(double value, ValueTextShape& shape) {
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

std::string formatValueByConversion(double value, const NumberSeparators& separators) {
    if (!std::isfinite(value)) {
        return std::string();
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= ExponentFormFrom) {
        return exponentForm(magnitude, std::signbit(value), separators);
    }
    // Below 1e15 the whole part has at most 16 digits.
    return fixedForm(std::signbit(value), threeDecimals(magnitude, std::chars_format::fixed),
                     separators);
}

}  // namespace chart
