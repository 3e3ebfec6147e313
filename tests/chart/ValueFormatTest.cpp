/*
 * Checks chart::formatValue: below 1e15 it writes grouped thousands and at most three decimals,
 * from 1e15 the exponent form, and for NaN or infinity an empty text. Separators come from the
 * NumberSeparators argument, never from the C library's locale. formatValue must equal
 * formatValueByConversion across many random values and values at or beside thousandth halves. Any
 * shape that quickValueTextShape gives must match the written text. longestValueText must bound
 * every text's length.
 */
#include "ui/chart/model/ValueFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The first separator groups thousands and the second marks decimals, as 1,234.5 and 1.234,5 show.
const chart::NumberSeparators english{",", "."};
const chart::NumberSeparators serbian{".", ","};

TEST(ValueFormatTest, GroupsThousandsAndKeepsAtMostThreeDecimals) {
    // -0.0001 rounds to zero thousandths and prints 0 with no minus. 999.9996 rounds up to
    // 1000.000, which prints as 1,000 once trailing zeros go. -9.99999e14 is still below 1e15 in
    // magnitude and so keeps the fixed form.
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1,234.5"},
        {23.45678, "23.457"},
        {20, "20"},
        {0, "0"},
        {-5, "-5"},
        {-0.0001, "0"},
        {999.9996, "1,000"},
        {1234567, "1,234,567"},
        {0.125, "0.125"},
        {-1234.5, "-1,234.5"},
        {std::numeric_limits<double>::denorm_min(), "0"},
        {999999999999999.0, "999,999,999,999,999"},
        {-9.99999e14, "-999,999,000,000,000"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(chart::formatValue(value, english), text) << value;
    }
    EXPECT_EQ(chart::formatValue(1234.5, serbian), "1.234,5");
    EXPECT_EQ(chart::formatValue(std::numeric_limits<double>::quiet_NaN(), english), "");
    EXPECT_EQ(chart::formatValue(std::numeric_limits<double>::infinity(), english), "");
}

TEST(ValueFormatTest, FromTenToTheFifteenthValuesTakeTheExponentForm) {
    const double largest = std::numeric_limits<double>::max();
    // The mantissa keeps at most three decimals: the largest double gives 1.798. 9.9996e20 rounds
    // its mantissa to 10.000, which moves up to 1E+21.
    const std::pair<double, const char*> cases[] = {{1e15, "1E+15"},
                                                    {-1e15, "-1E+15"},
                                                    {1.5e15, "1.5E+15"},
                                                    {largest, "1.798E+308"},
                                                    {-largest, "-1.798E+308"},
                                                    {1e70, "1E+70"},
                                                    {123456789e20, "1.235E+28"},
                                                    {9.9996e20, "1E+21"},
                                                    {2.5e100, "2.5E+100"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(chart::formatValue(value, english), text) << value;
    }
    // The decimal separator applies to the exponent form's mantissa too.
    EXPECT_EQ(chart::formatValue(largest, serbian), "1,798E+308");
}

// What decides a fixed-form text's width: a minus, the whole digits, the decimals.
std::tuple<bool, int, int> shapeOfText(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const int digits = static_cast<int>(
        std::count_if(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }));
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return {!text.empty() && text[0] == '-', digits, decimals};
}

// Marks take ordinary values' thousandths from integer arithmetic: the text must
// be the decimal conversion's, halves and near-halves included, and the shape of
// the text, found without writing it, the shape of that text.
TEST(ValueFormatTest, TheQuickFormEqualsTheDecimalConversion) {
    // Fixed values include exact and near thousandth halves, values just under 1e6, and negative
    // values that print without a minus.
    std::vector<double> values = {0.0005,  0.0015,   0.0625,      0.0635,      2.0625,     1.0005,
                                  0.00049, 999.9995, 999999.9995, 999999.9994, 1e6 - 1e-9, 1e6,
                                  1e-300,  -0.0,     -0.0004,     -0.0005,     21.4375};
    std::uint64_t random = 12345;
    auto next = [&] {
        // A 64-bit linear congruential step; shifting away the low 11 bits leaves 53 bits, which
        // ldexp(..., -53) turns into a fraction in [0, 1).
        random = random * 6364136223846793005ULL + 1442695040888963407ULL;
        return random >> 11;
    };
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes from 1e-4 to 1e7, and thousandths just around a half.
        const double magnitude = std::ldexp(static_cast<double>(next()), -53) *
                                 std::pow(10.0, static_cast<double>(next() % 12) - 4.0);
        // Rounds down to thousandths and adds half of one, e.g. 2.06291 gives 2.0625; around then
        // moves one double toward 0 or upward.
        const double half = (std::floor(magnitude * 1000.0) + 0.5) / 1000.0;
        const double around = std::nextafter(half, next() % 2 == 0 ? 0.0 : 2e7);
        values.insert(values.end(), {magnitude, -magnitude, half, around});
    }
    std::size_t shaped = 0;
    for (double value : values) {
        const std::string text = chart::formatValueByConversion(value, english);
        // Hexfloat prints the failing value's exact bits.
        ASSERT_EQ(chart::formatValue(value, english), text) << std::hexfloat << value;
        chart::ValueTextShape shape;
        // Only values that quickValueTextShape accepts are shape-checked; the others are checked
        // only against the conversion's text.
        if (chart::quickValueTextShape(value, shape)) {
            ++shaped;
            ASSERT_EQ(std::make_tuple(shape.minus, shape.wholeDigits, shape.decimals),
                      shapeOfText(text))
                << std::hexfloat << value;
        }
    }
    EXPECT_GT(shaped, values.size() / 3);  // a half of them lie at or next to halves
}

TEST(ValueFormatTest, TheLongestTextBoundsEveryText) {
    const chart::NumberSeparators one{",", "."};
    // Magnitudes grow by a factor of 1.37 from 1e-4 past 1e20, crossing into the exponent form.
    // Each magnitude also tries the next double below it and values that round to the next whole
    // number.
    for (double magnitude = 1e-4; magnitude < 1e20; magnitude *= 1.37) {
        for (double value : {magnitude, -magnitude, std::nextafter(magnitude, 0.0),
                             std::floor(magnitude) + 0.9996, std::ceil(magnitude) - 0.0004}) {
            // The bound is checked at the value's own magnitude and again at 1.5 times that
            // magnitude, so a larger magnitude's bound must never be shorter.
            ASSERT_LE(chart::formatValue(value, one).size(),
                      static_cast<std::size_t>(chart::longestValueText(std::fabs(value))))
                << value;
            // A bound for the largest magnitude bounds every smaller one.
            ASSERT_LE(chart::formatValue(value, one).size(),
                      static_cast<std::size_t>(chart::longestValueText(magnitude * 1.5)))
                << value;
        }
    }
    // The bound at the largest double must also cover the minus of its negative.
    EXPECT_GE(
        chart::longestValueText(std::numeric_limits<double>::max()),
        static_cast<int>(chart::formatValue(-std::numeric_limits<double>::max(), one).size()));
}

// The C library's numeric locale is the process's, which Qt sets from the
// environment at start; a decimal comma there must change no digit.
TEST(ValueFormatTest, TheCLibrarysLocaleChangesNothing) {
    // Compiled for the tests into the folder LOCPATH names.
    const char* name = "sr_RS.UTF-8@latin";
    // The current name is copied into a string because the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, name), nullptr) << name << " is not available";
    // Confirms that the locale really uses a decimal comma, so the test can tell whether
    // formatValue depends on it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::string large = chart::formatValue(1234.5, serbian);
    const std::string small = chart::formatValue(23.45678, serbian);
    const std::string whole = chart::formatValue(20, serbian);
    const std::string huge = chart::formatValue(1.5e300, serbian);
    // The previous locale is restored before the comparisons, so a failed expectation still leaves
    // it restored.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(large, "1.234,5");
    EXPECT_EQ(small, "23,457");
    EXPECT_EQ(whole, "20");
    EXPECT_EQ(huge, "1,5E+300");
}

}  // namespace
