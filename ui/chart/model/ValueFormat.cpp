#include "ui/chart/model/ValueFormat.h"

#include <array>
#include <charconv>
#include <cmath>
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

std::string formatValue(double value, const NumberSeparators& separators) {
    if (!std::isfinite(value)) {
        return std::string();
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= ExponentFormFrom) {
        return exponentForm(magnitude, std::signbit(value), separators);
    }
    // Below 1e15 the whole part has at most 16 digits.
    const std::string digits = threeDecimals(magnitude, std::chars_format::fixed);
    const std::string_view text(digits);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = withoutTrailingZeros(text.substr(point + 1));

    std::string result;
    if (std::signbit(value) && (whole != "0" || !fraction.empty())) {
        result.push_back('-');
    }
    appendGrouped(result, whole, separators.grouping);
    appendFraction(result, fraction, separators.decimal);
    return result;
}

}  // namespace chart
