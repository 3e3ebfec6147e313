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

// "#,##0.###" of a value's magnitude in thousandths, written straight into one
// buffer: the same text fixedForm() makes of the magnitude's digits.
std::string quickFixedForm(bool negative, std::uint64_t thousandths,
                           const NumberSeparators& separators) {
    std::string text;
    if (negative && thousandths != 0) {
        text.push_back('-');
    }
    // Seven whole digits at most: a million, where rounding carried.
    std::array<char, 8> whole;
    const char* wholeEnd =
        std::to_chars(whole.data(), whole.data() + whole.size(), thousandths / 1000).ptr;
    const auto digits = static_cast<std::size_t>(wholeEnd - whole.data());
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) {
            text.append(separators.grouping);
        }
        text.push_back(whole[i]);
    }
    auto fraction = static_cast<unsigned>(thousandths % 1000);
    if (fraction != 0) {
        text.append(separators.decimal);
        for (unsigned place = 100; fraction != 0; place /= 10) {
            text.push_back(static_cast<char>('0' + fraction / place));
            fraction %= place;
        }
    }
    return text;
}

}  // namespace

std::string formatValue(double value, const NumberSeparators& separators) {
    std::uint64_t thousandths = 0;
    if (std::isfinite(value) && quickThousandths(std::fabs(value), thousandths)) {
        return quickFixedForm(std::signbit(value), thousandths, separators);
    }
    return formatValueByConversion(value, separators);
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
