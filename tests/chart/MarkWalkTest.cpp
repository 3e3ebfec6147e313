#include "ui/chart/model/MarkWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

// The walk finds a point's pixel from products where that gives the pixel the
// quotients of toPixel() give; everywhere, on ranges of any size and on values at
// pixel edges, the two must agree.
struct MapCase {
    const char* name;
    chart::AxisRange across;
    chart::AxisRange down;
};

class MarkPixelTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MarkPixelTest, ProductsGiveThePixelsOfQuotients) {
    const MapCase& c = GetParam();
    const chart::TextMeasure measure{"test",
                                     [](std::string_view text) { return 6.5 * text.size(); }};
    const chart::MarkShape shape(measure, chart::NumberSeparators{}, 13, 8, 3);
    chart::ChartSeries series("s", chart::Rgb{});
    const chart::ScaleMap across(c.across, 60.5, 1259.5);
    const chart::ScaleMap down(c.down, 598.5, 40.5);
    const chart::MarkSeries marks{series, across, down, shape, 1280, 640};
    ASSERT_TRUE(marks.quick.usable);
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> share(-0.1, 1.1);
    std::size_t onChart = 0;
    for (int i = 0; i < 400000; ++i) {
        const auto index = static_cast<std::size_t>(
            std::max(0.0, c.across.minimum + share(random) * c.across.width()));
        double value = c.down.minimum + share(random) * c.down.width();
        if (i % 2 == 0) {
            // A value whose pixel lies on a row's edge, or as near as doubles allow.
            value = down.toValue(std::round(down.toPixel(value)));
        }
        int column = 0;
        int row = 0;
        int exactColumn = 0;
        int exactRow = 0;
        const bool shown = marks.pixelOf(index, value, column, row);
        ASSERT_EQ(shown, marks.exactPixelOf(index, value, exactColumn, exactRow))
            << index << " " << value;
        if (shown) {
            ++onChart;
            ASSERT_EQ(column, exactColumn) << index;
            ASSERT_EQ(row, exactRow) << value;
        }
    }
    EXPECT_GT(onChart, 100000u);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, MarkPixelTest,
    ::testing::Values(MapCase{"Logger", {0, 65534}, {0, 65}},
                      MapCase{"TenMillion", {0, 9999999}, {0, 61.7}},
                      MapCase{"Zoomed", {4000000.25, 4000100.75}, {18.37, 19.01}},
                      MapCase{"FarFromZero", {1e9, 1e9 + 5000}, {1e10, 1e10 + 1e-3}},
                      MapCase{"Tiny", {0, 3}, {-1e-300, 1e-300}}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

}  // namespace
