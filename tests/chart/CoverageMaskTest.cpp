#include "ui/chart/model/CoverageMask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using chart::PixelRect;

TEST(CoverageMaskTest, CoversOnlyWhatWasAddedAcrossWordEdges) {
    chart::CoverageMask mask(200, 50);
    EXPECT_FALSE(mask.covers({10, 10, 11, 11}));
    mask.add({60, 5, 140, 20});  // spans three 64-pixel words
    EXPECT_TRUE(mask.covers({60, 5, 140, 20}));
    EXPECT_TRUE(mask.covers({63, 10, 129, 12}));
    EXPECT_FALSE(mask.covers({59, 10, 70, 12}));
    EXPECT_FALSE(mask.covers({130, 10, 141, 12}));
    EXPECT_FALSE(mask.covers({100, 19, 101, 21}));
    mask.add({0, 0, 60, 50});
    EXPECT_TRUE(mask.covers({0, 10, 140, 12}));
}

TEST(CoverageMaskTest, OnlyThePartInsideThePictureCounts) {
    chart::CoverageMask mask(100, 100);
    mask.add({-50, -50, 10, 10});
    EXPECT_TRUE(mask.covers({-20, -20, 10, 10}));
    EXPECT_TRUE(mask.covers({150, 150, 160, 160}));  // wholly outside: nothing to show
    EXPECT_FALSE(mask.covers({-20, -20, 11, 10}));
}

// The uncovered runs are exactly the pixels covers() called uncovered, one by one,
// and afterwards the whole rectangle is covered: for rectangles inside one 64-pixel
// word, across two and across several, and reaching outside the picture.
class UncoveredRunsTest : public ::testing::TestWithParam<PixelRect> {};

TEST_P(UncoveredRunsTest, AreThePixelsNothingCoveredThenAllIsCovered) {
    const PixelRect asked = GetParam();
    chart::CoverageMask mask(300, 40);
    std::uint32_t random = 7;
    auto next = [&](int below) {
        random = random * 1103515245u + 12345u;
        return static_cast<int>((random >> 8) % static_cast<std::uint32_t>(below));
    };
    for (int i = 0; i < 60; ++i) {
        const int left = next(320) - 10;
        const int top = next(50) - 5;
        mask.add({left, top, left + 1 + next(90), top + 1 + next(8)});
    }
    std::vector<std::vector<bool>> expected(40, std::vector<bool>(300, false));
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool inside = asked.contains(x, y);
            expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                inside && !mask.covers({x, y, x + 1, y + 1});
        }
    }
    std::vector<std::vector<bool>> found(40, std::vector<bool>(300, false));
    int lastY = -1;
    int lastTo = -1;
    mask.coverUncovered(asked, [&](int y, int from, int to) {
        ASSERT_LT(from, to);
        ASSERT_TRUE(y > lastY || from > lastTo);  // in order, never touching
        for (int x = from; x < to; ++x) {
            found[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
        }
        lastY = y;
        lastTo = to;
    });
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(mask.covers(asked));
    int runs = 0;
    mask.coverUncovered(asked, [&](int, int, int) { ++runs; });
    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, UncoveredRunsTest,
                         ::testing::Values(PixelRect{-7, -3, 290, 37},  // several words
                                           PixelRect{70, 0, 110, 40},   // inside one word
                                           PixelRect{0, 5, 64, 30},     // one whole word
                                           PixelRect{40, 2, 100, 38},   // across two words
                                           PixelRect{64, 0, 192, 40},   // two whole words
                                           PixelRect{250, -4, 330, 9},  // past the right edge
                                           PixelRect{-9, 30, 3, 50}));  // past the corner

}  // namespace
