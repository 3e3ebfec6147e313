/*
 * Checks chart::readPointer, which maps a pointer inside a plot rectangle to the nearest shown
 * point and that point's pixel column. It also checks chart::readingLines, which gives a point's
 * label followed by one "name: value" line for each series holding that point. The plot covers
 * columns 10 to 109 and rows 20 to 219, and bottomShowing maps a shown index range onto the pixel
 * centres 10.5 to 109.5. Positions off the plot, or with no point shown, give no reading.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ui/chart/model/PointerReading.h"

namespace {

using chart::AxisRange;
using chart::PixelRect;
using chart::ScaleMap;

// A plot 100 pixels wide from column 10; point i at pixel 10.5 + i * 99 / range.
const PixelRect plot{10, 20, 110, 220};

ScaleMap bottomShowing(double from, double to) {
    // The range's ends fall on the centres of the first and last columns, so index i lies at 10.5
    // + (i - from) * 99 / (to - from).
    return ScaleMap(AxisRange{from, to}, plot.left + 0.5, plot.right - 0.5);
}

TEST(PointerReadingTest, ReadsTheNearestShownPointAndItsColumn) {
    struct Case {
        const char* what;
        double from, to;
        std::size_t points;
        int x;
        std::size_t index;
        int column;
    };
    // The pointer is read at its column's centre: with range 0..9, column 37 reads (37.5 - 10.5) /
    // 11 = 2.45, giving point 2 at pixel 32.5 and column 32. Column 38 reads 2.55, giving point 3
    // at 43.5 and column 43. When paged to 5 points, column 100 reads about 8.2, but only 0..4
    // exist, so the reading is point 4 at column 54.
    const Case cases[] = {
        {"on a point", 0, 99, 100, 42, 32, 42},
        {"nearer the one before", 0, 9, 10, 37, 2, 32},  // reads 2.45
        {"nearer the one after", 0, 9, 10, 38, 3, 43},   // reads 2.55
        {"left edge", 0, 99, 100, 10, 0, 10},
        {"right edge", 0, 99, 100, 109, 99, 109},
        {"zoomed", 10, 20, 100, 60, 15, 60},
        {"scrolled before the first point: the first", -50, 49, 100, 20, 0, 60},
        {"paged: only the page's points", 0, 9, 5, 100, 4, 54},
        {"huge range", -1e308, 1e308, 3, 60, 2, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reading =
            chart::readPointer(plot, bottomShowing(c.from, c.to), c.points, c.x, 50);
        ASSERT_TRUE(reading.has_value());
        EXPECT_EQ(reading->index, c.index);
        EXPECT_EQ(reading->column, c.column);
    }
}

TEST(PointerReadingTest, ReadsNothingOffThePlotOrWithNoPointShown) {
    const ScaleMap bottom = bottomShowing(0, 99);
    // Column 10 and row 20 lie inside the plot but column 110 and row 220 do not, so right and
    // bottom are one past the last pixel.
    EXPECT_FALSE(chart::readPointer(plot, bottom, 100, 9, 50));    // left of the plot
    EXPECT_FALSE(chart::readPointer(plot, bottom, 100, 110, 50));  // right of it
    EXPECT_FALSE(chart::readPointer(plot, bottom, 100, 50, 19));   // above
    EXPECT_FALSE(chart::readPointer(plot, bottom, 100, 50, 220));  // below
    EXPECT_FALSE(chart::readPointer(plot, bottom, 0, 50, 50));     // no points
    // Range 100..200 shows no index of the 100 points, and range 3.2..3.8 holds no whole index, so
    // neither has a point to read.
    EXPECT_FALSE(chart::readPointer(plot, bottomShowing(100, 200), 100, 50, 50));  // scrolled past
    EXPECT_FALSE(chart::readPointer(plot, bottomShowing(3.2, 3.8), 100, 50, 50));  // between two
}

TEST(PointerReadingTest, TheTextIsTheLabelAndEachSeriesValue) {
    chart::ChartModel model;
    chart::ChartSeries& temperature = model.addSeries("Temperatura (\u00b0C)", {255, 0, 0});
    chart::ChartSeries& humidity = model.addSeries("Vlaznost (%RH)", {0, 128, 0});
    // 21.4375 is written as 21.438 with three decimals, and 1234.5 becomes 1.234,5 once the
    // separators are swapped.
    temperature.add(21.4375, "01.02.2026 [10:00:00]", {255, 0, 0});
    temperature.add(1234.5, "01.02.2026 [10:10:00]", {255, 0, 0});
    humidity.add(55.2, "01.02.2026 [10:00:00]", {0, 128, 0});
    // Temperature holds two points and humidity one, so the model counts two.
    EXPECT_EQ(model.pointCount(), 2u);
    const std::vector<std::string> first = {
        "01.02.2026 [10:00:00]", "Temperatura (\u00b0C): 21.438", "Vlaznost (%RH): 55.2"};
    EXPECT_EQ(chart::readingLines(model, 0, {",", "."}), first);
    // A series without the point says nothing of it; separators are the locale's.
    const std::vector<std::string> second = {"01.02.2026 [10:10:00]",
                                             "Temperatura (\u00b0C): 1.234,5"};
    EXPECT_EQ(chart::readingLines(model, 1, {".", ","}), second);
}

}  // namespace
