#include "ui/chart/model/LabelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

}  // namespace
