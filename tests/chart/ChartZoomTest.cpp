/*
 * Drives the chart's zoom, scroll and rectangle functions directly on a ChartModel, with no
 * widget, and checks the axis ranges they leave. A parameterised suite replays scripts of zooms,
 * undos, reloads and scrolls, then compares the final bottom and value ranges and whether scales
 * were saved. Further tests push values at the ends of the double range through every step in
 * every order and require every axis to stay finite and ordered. The rest check single rules: how
 * AxisScale::fix repairs ends, which axes a scroll fixes, the values under a rectangle, when a
 * left drag zooms or undoes, and where a press may start a gesture.
 */
#include "ui/chart/model/ChartZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using chart::AxisRange;
using chart::ChartModel;

constexpr chart::Rgb Red{255, 0, 0};

// Steps of a zoom script, through the chart's own zoom with its six frames.
void zoomIn(ChartModel& m) {
    // A percent of 110 pulls each end in by a tenth of the range's width, and 90 pushes each end
    // out by a tenth. For example, 0 to 100 becomes 10 to 90, and 10 to 90 then becomes 2 to 98.
    // The empty callback ignores the six frames.
    chart::zoomToTargets(m, chart::percentZoomTargets(chart::currentRanges(m), 110), 6, [] {});
}
void zoomOut(ChartModel& m) {
    chart::zoomToTargets(m, chart::percentZoomTargets(chart::currentRanges(m), 90), 6, [] {});
}
void undo(ChartModel& m) {
    chart::undoZoom(m);
}
void loadLargerFile(ChartModel& m) {
    // Replacing the points with 0 and 200 changes the data under a zoom. The scripts can then
    // check that the zoom survives the load and that undo afterwards shows the new data.
    m.series(0).clear();
    m.series(0).add(0, "a", Red);
    m.series(0).add(200, "b", Red);
}
// A right drag 30 pixels to the right, along a bottom axis 300 pixels long.
void scrollRight(ChartModel& m) {
    const auto ranges = chart::currentRanges(m);
    // The maps lay the bottom and top axes across 0 to 300 pixels and run the value axes from 200
    // at the bottom up to 0, like screen rows. The scroll goes from (100, 50) to (130, 50).
    const chart::AxisMaps maps{
        chart::ScaleMap(ranges.bottom, 0, 300), chart::ScaleMap(ranges.left, 200, 0),
        chart::ScaleMap(ranges.top, 0, 300), chart::ScaleMap(ranges.right, 200, 0)};
    chart::scrollAxes(m, maps, 100, 50, 130, 50);
}

// Each case is one script: the values loaded into a single series, the steps run on it in order,
// and the ranges and zoom state expected at the end.
struct ZoomCase {
    const char* name;
    std::vector<double> values;
    std::vector<std::function<void(ChartModel&)>> steps;
    AxisRange bottom;
    AxisRange left;
    bool zoomed;  // scales saved, the bottom axis fixed
};

class ZoomScriptTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomScriptTest, EndsWithTheseRanges) {
    const ZoomCase& c = GetParam();
    ChartModel model;
    chart::ChartSeries& series = model.addSeries("t", Red);
    for (double value : c.values) {
        series.add(value, "x", Red);
    }
    for (const auto& step : c.steps) {
        step(model);
    }
    // Ranges are compared within 1e-9, since tenths of a range need not come out exact in binary.
    EXPECT_NEAR(model.bottomRange().minimum, c.bottom.minimum, 1e-9);
    EXPECT_NEAR(model.bottomRange().maximum, c.bottom.maximum, 1e-9);
    EXPECT_NEAR(model.leftRange().minimum, c.left.minimum, 1e-9);
    EXPECT_NEAR(model.leftRange().maximum, c.left.maximum, 1e-9);
    EXPECT_EQ(model.savedScales().has_value(), c.zoomed);
    EXPECT_EQ(model.axes().BottomAxis.Automatic, !c.zoomed);
}

std::vector<double> upTo(double largest, int points) {
    std::vector<double> values;
    for (int i = 0; i < points; ++i) {
        // Values are spaced evenly from 0 to largest: upTo(49, 50) gives 0, 1, ..., 49 and
        // upTo(100, 2) gives 0 and 100. points must be at least 2, as the step divides by points -
        // 1.
        values.push_back(largest * i / (points - 1));
    }
    return values;
}

// With 50 points, zooming into 0 to 49 loses 4.9 at each end, giving 4.9 to 44.1. A 30-pixel
// scroll across 300 pixels moves 0 to 99 by 9.9, to -9.9 to 89.1. An undo returns straight to the
// data's ranges however many zooms came before, and an empty series ends on 0 to 1e-10.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ZoomScriptTest,
    ::testing::Values(
        ZoomCase{
            "ZoomKeepsTheMiddleEightyPercent", upTo(100, 2), {zoomIn}, {0.1, 0.9}, {10, 90}, true},
        ZoomCase{"ZoomOutWidensToHundredTwenty",
                 upTo(100, 2),
                 {zoomIn, zoomOut},
                 {0.02, 0.98},
                 {2, 98},
                 true},
        ZoomCase{"NormalGivesTheDataBack",
                 upTo(100, 2),
                 {zoomIn, zoomOut, undo},
                 {0, 1},
                 {0, 100},
                 false},
        ZoomCase{"FiftyPoints", upTo(49, 50), {zoomIn}, {4.9, 44.1}, {4.9, 44.1}, true},
        ZoomCase{
            "TwoZoomsThenOneUndo", upTo(49, 50), {zoomIn, zoomIn, undo}, {0, 49}, {0, 49}, false},
        ZoomCase{"UndoWithNothingSaved", upTo(49, 50), {undo}, {0, 49}, {0, 49}, false},
        ZoomCase{"EmptySeries", {}, {zoomIn}, {0, 1e-10}, {0, 1e-10}, true},
        ZoomCase{"ZoomedThroughALargerLoad",
                 upTo(100, 2),
                 {zoomIn, loadLargerFile},
                 {0.1, 0.9},
                 {10, 90},
                 true},
        ZoomCase{"UndoAfterALargerLoad",
                 upTo(100, 2),
                 {zoomIn, loadLargerFile, undo},
                 {0, 1},
                 {0, 200},
                 false},
        ZoomCase{
            "ScrollThirtyPixelsRight", upTo(99, 100), {scrollRight}, {-9.9, 89.1}, {0, 99}, true}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

// Every axis finite, its minimum at or below its maximum.
::testing::AssertionResult allAxesFiniteAndOrdered(const ChartModel& model) {
    const chart::AxisRanges ranges = chart::currentRanges(model);
    for (const AxisRange& range : {ranges.bottom, ranges.left, ranges.top, ranges.right}) {
        // The negated comparison also rejects NaN ends, for which minimum <= maximum is false.
        if (!std::isfinite(range.minimum) || !std::isfinite(range.maximum) ||
            !(range.minimum <= range.maximum)) {
            return ::testing::AssertionFailure() << range.minimum << " to " << range.maximum;
        }
    }
    return ::testing::AssertionSuccess();
}

chart::AxisMaps mapsOf(const ChartModel& m) {
    const auto ranges = chart::currentRanges(m);
    return chart::AxisMaps{
        chart::ScaleMap(ranges.bottom, 0, 300), chart::ScaleMap(ranges.left, 200, 0),
        chart::ScaleMap(ranges.top, 0, 300), chart::ScaleMap(ranges.right, 200, 0)};
}

constexpr double Largest = std::numeric_limits<double>::max();
constexpr double Denormal = std::numeric_limits<double>::denorm_min();

TEST(ChartZoomTest, ZoomsScrollsAndRectanglesKeepEveryAxisFiniteAtTheEdgesOfTheDoubles) {
    // Each file puts values at or near the ends of the double range, from the largest magnitudes
    // to the smallest denormal, including single values and ranges spanning both signs.
    const std::vector<std::vector<double>> files = {{1e308, 20},
                                                    {Largest, -Largest},
                                                    {-Largest, Largest, 0},
                                                    {Denormal, 2 * Denormal},
                                                    {-Denormal, 0},
                                                    {Largest},
                                                    {-Largest}};
    // Seven steps: the two zooms, three scrolls, a rectangle zoom reaching well past the plot, and
    // an animated zoom out whose every frame is checked.
    const std::vector<std::function<void(ChartModel&)>> steps = {
        zoomIn,
        zoomOut,
        scrollRight,
        [](ChartModel& m) {
            chart::scrollAxes(m, mapsOf(m), 10, 10, 290, 190);  // far right and down
        },
        [](ChartModel& m) { chart::scrollAxes(m, mapsOf(m), 290, 190, 10, 10); },
        [](ChartModel& m) {
            // A rectangle reaching past the plot, as a drag released outside it.
            chart::fixRanges(m, chart::rectangleZoomTargets(mapsOf(m), -500, -900, 4000, 7000));
        },
        [](ChartModel& m) {
            // Every animation frame is checked as it is shown.
            chart::zoomToTargets(m, chart::percentZoomTargets(chart::currentRanges(m), 90), 6,
                                 [&] { ASSERT_TRUE(allAxesFiniteAndOrdered(m)); });
        }};
    // Each file is run from each starting step, and two rounds of the rotated order put every step
    // after every other: 7 files and 7 starts, with 14 checked steps each.
    for (std::size_t file = 0; file < files.size(); ++file) {
        for (std::size_t first = 0; first < steps.size(); ++first) {
            ChartModel model;
            chart::ChartSeries& series = model.addSeries("t", Red);
            for (double value : files[file]) {
                series.add(value, "x", Red);
            }
            // Every step after every other, twice over.
            for (int round = 0; round < 2; ++round) {
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    steps[(first + i) % steps.size()](model);
                    ASSERT_TRUE(allAxesFiniteAndOrdered(model))
                        << "file " << file << ", step " << (first + i) % steps.size();
                }
            }
        }
    }
}

TEST(ChartZoomTest, TenThousandZoomOutsStopAtTheWidestFiniteRange) {
    ChartModel model;
    model.addSeries("t", Red).add(100, "x", Red);
    // Ten thousand zoom outs widen the value axis until it is clamped at plus and minus the
    // largest double, where it then stays.
    for (int click = 0; click < 10'000; ++click) {
        zoomOut(model);
        ASSERT_TRUE(allAxesFiniteAndOrdered(model)) << "click " << click;
    }
    EXPECT_EQ(model.leftRange().minimum, -Largest);
    EXPECT_EQ(model.leftRange().maximum, Largest);
    // From there a zoom in takes 10 percent of the width off each end.
    zoomIn(model);
    // With L the largest double, the width 2L is not itself representable, yet a tenth of it,
    // 0.2L, taken off each end gives -0.8L to 0.8L.
    EXPECT_DOUBLE_EQ(model.leftRange().minimum, -0.8 * Largest);
    EXPECT_DOUBLE_EQ(model.leftRange().maximum, 0.8 * Largest);
}

TEST(ChartZoomTest, OneZoomOfAHugeRangeStaysFinite) {
    // 1e308 and 20 loaded: the value axis runs 0 to 1e308.
    ChartModel model;
    chart::ChartSeries& series = model.addSeries("t", Red);
    series.add(1e308, "a", Red);
    series.add(20, "b", Red);
    // (1e308 - 0) x (90 - 100) would overflow before the division by 100.
    zoomOut(model);
    // Each zoom out adds a tenth of the width at each end: width 1e308 gives -1e307 to 1.1e308,
    // then width 1.2e308 gives -2.2e307 to 1.22e308.
    EXPECT_DOUBLE_EQ(model.leftRange().minimum, -1e307);
    EXPECT_DOUBLE_EQ(model.leftRange().maximum, 1.1e308);
    zoomOut(model);
    EXPECT_DOUBLE_EQ(model.leftRange().minimum, -2.2e307);
    EXPECT_DOUBLE_EQ(model.leftRange().maximum, 1.22e308);
    // The width grows by a fifth each time, so the maximum reaches the largest double within the
    // ten clicks allowed; a zoom in must then bring it back below.
    for (int click = 0; click < 10 && model.leftRange().maximum < Largest; ++click) {
        zoomOut(model);
        ASSERT_TRUE(allAxesFiniteAndOrdered(model));
    }
    EXPECT_EQ(model.leftRange().maximum, Largest);
    zoomIn(model);
    ASSERT_TRUE(allAxesFiniteAndOrdered(model));
    EXPECT_LT(model.leftRange().maximum, Largest);
}

TEST(ChartZoomTest, FixingARangeKeepsItFiniteAndWide) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each case fixes a scale whose current range is 3 to 4 and gives the ends it must then hold.
    // Infinities clamp to the largest double, a NaN end keeps the end already in force, and
    // reversed ends swap. Equal ends are pulled 1e-10 apart where that is representable, otherwise
    // one step to the neighbouring double, downward at the largest double.
    struct Case {
        double a, b;
        AxisRange fixed;
    } cases[] = {
        {-inf, inf, {-Largest, Largest}},
        {inf, inf, {std::nextafter(Largest, 0.0), Largest}},
        {Largest, Largest, {std::nextafter(Largest, 0.0), Largest}},
        {1e300, 1e300, {1e300, std::nextafter(1e300, inf)}},
        {nan, 5, {3, 5}},  // the minimum in force, 3, stays
        {7, nan, {4, 7}},  // the maximum in force, 4, stays; the ends are swapped
        {Denormal, Denormal, {Denormal, Denormal + 1e-10}},
        {20, 10, {10, 20}},
    };
    for (const Case& c : cases) {
        chart::AxisScale scale;
        scale.Minimum = 3;
        scale.Maximum = 4;
        scale.fix(c.a, c.b);
        EXPECT_EQ(scale.Minimum, c.fixed.minimum) << c.a << " " << c.b;
        EXPECT_EQ(scale.Maximum, c.fixed.maximum) << c.a << " " << c.b;
    }
}

TEST(ChartZoomTest, AScrollMovesOnlyTheAxesAlongTheMove) {
    ChartModel model;
    model.addSeries("t", Red).add(50, "x", Red);
    scrollRight(model);
    // A level move fixes the bottom axis and leaves the value axis's maximum free.
    EXPECT_FALSE(model.axes().BottomAxis.Automatic);
    EXPECT_TRUE(model.axes().LeftAxis.maximumIsAutomatic());
    EXPECT_TRUE(chart::undoZoom(model));
    EXPECT_TRUE(model.axes().BottomAxis.Automatic);
}

TEST(ChartZoomTest, ARectangleZoomsToTheValuesUnderItsEdges) {
    // Bottom 0 to 99 over 300 pixels is 0.33 per pixel, so pixels 30 and 60 read 9.9 and 19.8. The
    // value axis 0 to 100 runs from row 200 up to row 0, so row 150 reads 25 and row 50 reads 75.
    // The top axis reads 0.2 at pixel 60.
    const chart::AxisMaps maps{chart::ScaleMap({0, 99}, 0, 300), chart::ScaleMap({0, 100}, 200, 0),
                               chart::ScaleMap({0, 1}, 0, 300), chart::ScaleMap({0, 1}, 200, 0)};
    const chart::AxisRanges targets = chart::rectangleZoomTargets(maps, 30, 50, 60, 150);
    EXPECT_DOUBLE_EQ(targets.bottom.minimum, 9.9);
    EXPECT_DOUBLE_EQ(targets.bottom.maximum, 19.8);
    EXPECT_DOUBLE_EQ(targets.left.minimum, 25);
    EXPECT_DOUBLE_EQ(targets.left.maximum, 75);
    EXPECT_DOUBLE_EQ(targets.top.maximum, 0.2);
}

TEST(ChartZoomTest, ADragZoomsOnlyRightAndDownAndBeyondSixteenPixels) {
    using chart::DragOutcome;
    // The press is at (100, 100). A right-and-down release zooms in at 17 pixels on each axis, but
    // not at 16 across or at 10 along either axis. Releases in the other three directions undo the
    // zoom.
    const std::pair<std::pair<double, double>, DragOutcome> releases[] = {
        {{150, 150}, DragOutcome::ZoomIn},  {{50, 50}, DragOutcome::UndoZoom},
        {{150, 50}, DragOutcome::UndoZoom}, {{50, 150}, DragOutcome::UndoZoom},
        {{110, 200}, DragOutcome::Nothing}, {{200, 110}, DragOutcome::Nothing},
        {{117, 117}, DragOutcome::ZoomIn},  {{116, 150}, DragOutcome::Nothing}};
    for (const auto& [at, outcome] : releases) {
        EXPECT_EQ(chart::leftDragOutcome(100, 100, at.first, at.second), outcome)
            << at.first << "," << at.second;
    }
}

TEST(ChartZoomTest, APressCountsOnThePlotAndTheAxesOnly) {
    chart::ChartLayout layout;
    layout.chartArea = {37, 30, 567, 298};
    layout.plotArea = {80, 60, 567, 260};
    const chart::PixelRect legend{12, 9, 140, 43};
    auto counts = [&](double x, double y) {
        return chart::pressStartsGesture(layout, legend, 13, x, y);
    };
    EXPECT_TRUE(counts(300, 150));   // the plot area
    EXPECT_TRUE(counts(60, 150));    // the value axis's labels
    EXPECT_TRUE(counts(300, 265));   // the bottom axis's labels
    EXPECT_FALSE(counts(300, 35));   // the title
    EXPECT_FALSE(counts(20, 20));    // the legend, outside the plot area
    EXPECT_FALSE(counts(300, 295));  // the bottom margin
    EXPECT_FALSE(counts(5, 150));    // the left margin
    // The depth is set only after the flat checks, so those run on a layout with no 3D box.
    layout.depthPx = 16;
    EXPECT_TRUE(counts(570, 50));  // the 3D box's back
}

}  // namespace
