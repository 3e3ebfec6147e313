#include "ui/chart/model/CoverageMask.h"

#include "ui/chart/model/MarkCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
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

// Marks drawn back to front report, mark by mark, exactly the pixels the plain mask
// reports for their lines and boxes, wherever they stand: in one column, stepping
// left a pixel at a time, jumping, narrower and wider, at the picture's edges.
struct MarkWalkCase {
    const char* name;
    int columnStepEvery;  // marks per column
    int rowSpread;        // how far a mark's row may move from the last one's
    int jumpEvery;        // marks between jumps elsewhere; 0: none
    int switchEvery = 0;  // marks between switches to the other of two levels; 0: none
};

class MarkCoverageTest : public ::testing::TestWithParam<MarkWalkCase> {};

TEST_P(MarkCoverageTest, ReportsThePixelsThePlainMaskReports) {
    const MarkWalkCase& c = GetParam();
    const int width = 400;
    const int height = 120;
    chart::CoverageMask plain(width, height);
    chart::MarkCoverage quick(width, height);
    std::uint32_t random = 11;
    auto next = [&](int below) {
        random = random * 1103515245u + 12345u;
        return static_cast<int>((random >> 8) % static_cast<std::uint32_t>(below));
    };
    using Pixels = std::vector<std::pair<int, int>>;
    auto collect = [](Pixels& into) {
        return [&into](int y, int from, int to) {
            for (int x = from; x < to; ++x) {
                into.emplace_back(y, x);
            }
        };
    };
    int column = width + 10;
    int row = height / 2;
    std::size_t shown = 0;
    for (int i = 0; i < 4000; ++i) {
        if (i % c.columnStepEvery == 0) {
            --column;
        }
        row = std::clamp(row + next(2 * c.rowSpread + 1) - c.rowSpread, -20, height + 30);
        if (c.jumpEvery > 0 && i % c.jumpEvery == 0) {
            column = next(width + 40) - 20;
            row = next(height + 40) - 20;
        }
        if (c.switchEvery > 0 && i % c.switchEvery == 0) {
            row += row < height / 2 ? 50 : -50;  // a heater switching
        }
        const int boxWidth = 30 + 6 * next(3);
        const PixelRect box{column - boxWidth / 2, row - 8 - 15, column - boxWidth / 2 + boxWidth,
                            row - 8};
        const PixelRect line{column, row - 8, column + 1, row};
        Pixels plainLine, plainBox, quickLine, quickBox;
        plain.coverUncovered(line, collect(plainLine));
        plain.coverUncovered(box, collect(plainBox));
        quick.coverUncovered(box, line, collect(quickLine), collect(quickBox));
        std::sort(quickLine.begin(), quickLine.end());
        std::sort(quickBox.begin(), quickBox.end());
        ASSERT_EQ(quickLine, plainLine) << "mark " << i;
        ASSERT_EQ(quickBox, plainBox) << "mark " << i;
        // Rectangles about the mark, as the walk asks about blocks of marks.
        const int left = box.left - next(6);
        const int top = box.top - next(10);
        const PixelRect about{left, top, left + 1 + next(50), top + 1 + next(30)};
        ASSERT_EQ(quick.covers(about), plain.covers(about)) << "mark " << i;
        shown += plainBox.empty() ? 0 : 1;
    }
    EXPECT_GT(shown, 10u);  // some marks show, or the walk proves nothing
}

INSTANTIATE_TEST_SUITE_P(
    Walks, MarkCoverageTest,
    ::testing::Values(MarkWalkCase{"DenseSmooth", 55, 1, 0}, MarkWalkCase{"DenseNoisy", 40, 4, 0},
                      MarkWalkCase{"OnePerColumn", 1, 2, 0}, MarkWalkCase{"Sparse", 1, 30, 0},
                      MarkWalkCase{"SteppingInAColumn", 30, 25, 0},
                      MarkWalkCase{"Jumping", 20, 3, 37}, MarkWalkCase{"TwoLevels", 90, 2, 0, 7}),
    [](const ::testing::TestParamInfo<MarkWalkCase>& info) {
        return std::string(info.param.name);
    });

// Two boxes of one column two rows apart leave those rows uncovered: a third box
// across them must still draw them.
TEST(MarkCoverageTest, RowsBetweenTwoBoxesOfAColumnStayUncovered) {
    chart::MarkCoverage quick(200, 100);
    auto mark = [](int row) {
        return std::pair{PixelRect{85, row - 23, 115, row - 8}, PixelRect{100, row - 8, 101, row}};
    };
    int boxPixels = 0;
    auto count = [&](int, int from, int to) { boxPixels += to - from; };
    auto ignore = [](int, int, int) {};
    for (int row : {50, 67}) {
        const auto [box, line] = mark(row);
        quick.coverUncovered(box, line, ignore, ignore);
    }
    const auto [box, line] = mark(59);
    quick.coverUncovered(box, line, ignore, count);
    EXPECT_EQ(boxPixels, 2 * 29);  // rows 42 and 43 but for the first line's column
}

}  // namespace
