#include "ui/chart/model/LabelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>

#include "ui/chart/model/SeriesPoints.h"

namespace {

TEST(LabelLayoutTest, KeepsALabelOnlyWhenTheGapIsATenthOfBothWidths) {
    // Labels 10 pixels wide every 5 pixels: a gap of 2 pixels needs 12 pixels between
    // centres, so every third label is drawn.
    auto centre = [](std::size_t i) { return 5.0 * i; };
    auto width = [](std::size_t) { return 10.0; };
    EXPECT_EQ(chart::selectBottomLabels(0, 9, centre, width),
              (std::vector<std::size_t>{0, 3, 6, 9}));
    EXPECT_EQ(chart::selectBottomLabelsQuickly(0, 9, centre, width, 10.0),
              (std::vector<std::size_t>{0, 3, 6, 9}));
    EXPECT_TRUE(chart::selectBottomLabelsQuickly(5, 4, centre, width, 10.0).empty());
}

// The quick rule keeps exactly the labels the plain rule keeps, and measures few.
struct Density {
    const char* name;
    std::size_t labels;
    double spacingPx;
    double shortestPx;
    double longestPx;
};

class QuickLabelTest : public ::testing::TestWithParam<Density> {};

TEST_P(QuickLabelTest, KeepsTheLabelsOfThePlainRule) {
    const Density& d = GetParam();
    std::mt19937 random(static_cast<unsigned>(d.labels));
    std::uniform_real_distribution<double> widthOf(d.shortestPx, d.longestPx);
    std::vector<double> widths(d.labels);
    std::generate(widths.begin(), widths.end(), [&] { return widthOf(random); });
    const double narrowest = *std::min_element(widths.begin(), widths.end());
    auto centre = [&](std::size_t i) { return 3.25 + d.spacingPx * static_cast<double>(i); };
    std::size_t measured = 0;
    auto width = [&](std::size_t i) {
        ++measured;
        return widths[i];
    };
    for (std::size_t first : {std::size_t{0}, d.labels / 3}) {
        const std::size_t last = d.labels - 1;
        const auto plain = chart::selectBottomLabels(first, last, centre, width);
        measured = 0;
        const auto quick = chart::selectBottomLabelsQuickly(first, last, centre, width, narrowest);
        EXPECT_EQ(quick, plain);
        if (d.spacingPx < 0.1 && d.shortestPx > d.longestPx / 2) {
            EXPECT_LT(measured, (last - first) / 10);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, QuickLabelTest,
                         ::testing::Values(Density{"Sparse", 50, 40.0, 100, 130},
                                           Density{"Touching", 300, 9.0, 8, 12},
                                           Density{"OnePerPixel", 2'000, 1.0, 100, 130},
                                           Density{"Dense", 65'535, 1280.0 / 65'535, 120, 130},
                                           Density{"VeryUneven", 20'000, 0.05, 0, 300}),
                         [](const ::testing::TestParamInfo<Density>& info) {
                             return std::string(info.param.name);
                         });

// Labels of a logger's readings, with the narrowest width from their shape: the
// quick rule keeps the plain rule's labels and, where every digit is as wide as the
// others, measures about one label for each it keeps.
struct DigitWidths {
    const char* name;
    std::array<double, 10> digits;
};

class ShapeBoundTest : public ::testing::TestWithParam<DigitWidths> {};

TEST_P(ShapeBoundTest, KeepsThePlainLabelsOfDates) {
    const DigitWidths& font = GetParam();
    // Added character by character, as the chart's measure adds ASCII texts.
    const chart::TextMeasure measure{"test", [&](std::string_view text) {
                                         double width = 0.0;
                                         for (char c : text) {
                                             width += c >= '0' && c <= '9' ? font.digits[c - '0']
                                                                           : (c == ' ' ? 3.1 : 3.7);
                                         }
                                         return width;
                                     }};
    // Every 10 minutes; the last tenth of the points in a year past 9999.
    const std::size_t count = 200'000;
    auto label = [&](std::size_t i) {
        const std::size_t minutes = i * 10;
        const std::size_t day = minutes / 1440;
        const int year = i < count * 9 / 10 ? 2026 : 12026;
        char text[40];
        std::snprintf(text, sizeof text, "%02zu.%02zu.%04d [%02zu:%02zu:00]", 1 + day % 28,
                      1 + day / 28 % 12, year, minutes / 60 % 24, minutes % 60);
        return std::string(text);
    };
    const double narrowest = chart::narrowestWidthOfShape("00.00.0000 [00:00:00]", measure);
    std::size_t measured = 0;
    auto width = [&](std::size_t i) {
        ++measured;
        return measure.width(label(i));
    };
    const bool tabular = std::adjacent_find(font.digits.begin(), font.digits.end(),
                                            std::not_equal_to<>()) == font.digits.end();
    const std::size_t fourDigitYears = count * 9 / 10;
    for (double spacingPx : {1280.0 / count, 1280.0 / fourDigitYears, 0.5, 30.0}) {
        auto centre = [&](std::size_t i) { return 60.25 + spacingPx * static_cast<double>(i); };
        const std::size_t last = std::min(count - 1, static_cast<std::size_t>(1280 / spacingPx));
        const auto plain = chart::selectBottomLabels(0, last, centre, width);
        measured = 0;
        const auto quick = chart::selectBottomLabelsQuickly(0, last, centre, width, narrowest);
        EXPECT_EQ(quick, plain) << "spacing " << spacingPx;
        // Longer years are wider than the shape: those labels are measured one by one.
        if (tabular && last < fourDigitYears) {
            EXPECT_LE(measured, 2 * quick.size() + 2) << "spacing " << spacingPx;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ShapeBoundTest,
    ::testing::Values(DigitWidths{"Tabular", {6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5}},
                      DigitWidths{"Proportional",
                                  {6.9, 4.1, 6.2, 6.0, 6.6, 6.0, 6.3, 5.8, 6.4, 6.3}}),
    [](const ::testing::TestParamInfo<DigitWidths>& info) { return std::string(info.param.name); });

}  // namespace
