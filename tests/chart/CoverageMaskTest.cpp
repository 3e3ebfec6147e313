#include "ui/chart/model/CoverageMask.h"

#include <gtest/gtest.h>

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

}  // namespace
