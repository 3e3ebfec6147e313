#include "ui/chart/model/ChartZoom.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using chart::AxisRange;
using chart::ChartModel;

constexpr chart::Rgb Red{255, 0, 0};

// Steps of a zoom script, as the buttons and the mouse take them.
void zoomIn(ChartModel& m) {
    const auto targets = chart::percentZoomTargets(chart::currentRanges(m), 110);
    chart::saveScales(m);
    chart::fixRanges(m, targets);
}
void zoomOut(ChartModel& m) {
    const auto targets = chart::percentZoomTargets(chart::currentRanges(m), 90);
    chart::saveScales(m);
    chart::fixRanges(m, targets);
}
void undo(ChartModel& m) {
    chart::undoZoom(m);
}
void loadLargerFile(ChartModel& m) {
    m.series(0).clear();
    m.series(0).add(0, "a", Red);
    m.series(0).add(200, "b", Red);
}
// A right drag 30 pixels to the right, along a bottom axis 300 pixels long.
void scrollRight(ChartModel& m) {
    const auto ranges = chart::currentRanges(m);
    const chart::AxisMaps maps{
        chart::ScaleMap(ranges.bottom, 0, 300), chart::ScaleMap(ranges.left, 200, 0),
        chart::ScaleMap(ranges.top, 0, 300), chart::ScaleMap(ranges.right, 200, 0)};
    chart::scrollAxes(m, maps, 100, 50, 130, 50);
}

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
        values.push_back(largest * i / (points - 1));
    }
    return values;
}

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
    layout.depthPx = 16;
    EXPECT_TRUE(counts(570, 50));  // the 3D box's back
}

}  // namespace
