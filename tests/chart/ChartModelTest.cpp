/*
 * Checks the chart's data model and the pixel layouts worked out from it. ChartModel owns the
 * series made by addSeries, and the tests read its bottom range (point indices) and left range
 * (values) back after points, limits, paging or fixed axis ends change them. ChartSeries tests
 * cover point colours, clearing, and added points replacing shown OwnPoints. ScaleMap,
 * layoutChart, layoutLegend and printRectangle are checked against numbers worked out by hand for
 * a 579 by 304 pixel chart. The two parameterised suites take each case's name field as its test
 * name.
 */
#include "ui/chart/model/ChartModel.h"

#include <gtest/gtest.h>

#include <limits>

#include <stdexcept>
#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/LegendLayout.h"
#include "ui/chart/model/PrintLayout.h"

namespace {

constexpr chart::Rgb Red{255, 0, 0};
constexpr chart::Rgb Green{0, 128, 0};

class ChartModelTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so model is built before either addSeries
    // call. The two references are then used for the rest of each test.
    ChartModelTest()
        : temperature(model.addSeries("Temperatura", Red)),
          humidity(model.addSeries("Vlaznost", Green)) {}

    chart::ChartModel model;
    // These are still used after the second addSeries call, so the tests count on adding a series
    // leaving the first one's reference valid.
    chart::ChartSeries& temperature;
    chart::ChartSeries& humidity;
};

TEST_F(ChartModelTest, StartsEmptyWithTheDefaultTitle) {
    // A new model has the single title line "TChart" and both ranges at zero.
    EXPECT_EQ(model.titleLines(), std::vector<std::string>{"TChart"});
    EXPECT_EQ(model.bottomRange().minimum, 0.0);
    EXPECT_EQ(model.bottomRange().maximum, 0.0);
    EXPECT_EQ(model.leftRange().maximum, 0.0);
}

TEST_F(ChartModelTest, RangesFollowThePoints) {
    temperature.add(-5.0, "a", Red);
    temperature.add(21.0, "b", Red);
    humidity.add(80.0, "a", Green);
    humidity.add(std::numeric_limits<double>::quiet_NaN(), "b", Green);
    humidity.add(std::numeric_limits<double>::infinity(), "c", Green);
    // The bottom axis counts point indices. Humidity's three points (80, NaN, infinity) sit at 0,
    // 1 and 2, so the longest series sets the maximum at 2.
    EXPECT_EQ(model.bottomRange().maximum, 2.0);
    // The value axis still starts at 0 although -5 was added. Its minimum is fixed at 0 from the
    // start, as FixedAxisEndsOverrideTheData shows.
    EXPECT_EQ(model.leftRange().minimum, 0.0);
    EXPECT_EQ(model.leftRange().maximum, 80.0);  // finite values only
    // At index 1 both series have a point and the first one added is given. At index 2 only
    // humidity reaches that far.
    EXPECT_EQ(model.labelSeriesAt(1), &temperature);
    EXPECT_EQ(model.labelSeriesAt(2), &humidity);
}

// A limit above the data is reached, with a little room above its line; one within
// the data, or none, leaves the value axis to the data.
TEST_F(ChartModelTest, TheValueAxisReachesALimitAboveTheData) {
    humidity.add(42.0, "a", Green);
    humidity.add(50.0, "b", Green);
    EXPECT_EQ(model.leftRange().maximum, 50.0);
    // The upper limit 45 lies under the data's 50, so the axis keeps 50. At 55 the axis gets 3 %
    // room above it: 55 * 1.03 = 56.65.
    humidity.setLimits({30.0, 45.0});
    EXPECT_EQ(model.leftRange().maximum, 50.0);
    humidity.setLimits({30.0, 55.0});
    EXPECT_DOUBLE_EQ(model.leftRange().maximum, 55.0 * 1.03);
    temperature.setLimits({-20.0, 0.0});  // a freezer's, where the axis starts
    EXPECT_DOUBLE_EQ(model.leftRange().maximum, 55.0 * 1.03);
    humidity.setLimits({});
    EXPECT_DOUBLE_EQ(model.leftRange().maximum, 50.0);
}

TEST_F(ChartModelTest, ClearingStartsXAgainAtZero) {
    temperature.add(1.0, "first", Red);
    // After clear the next add is point 0 again, and the cleared value 1.0 no longer counts
    // towards the largest value.
    temperature.clear();
    temperature.add(2.0, "again", Red);
    ASSERT_EQ(temperature.size(), 1u);
    EXPECT_EQ(temperature.label(0), "again");
    EXPECT_EQ(temperature.largestFiniteValue(), 2.0);
}

// Points added one by one keep each point's colour, however the colours run.
struct ColourRunCase {
    const char* name;
    std::vector<std::pair<int, chart::Rgb>> runs;  // a run's length and colour
};

class OwnPointsColourTest : public ::testing::TestWithParam<ColourRunCase> {};

// The same colour may come back after another run, as in "ABA", and the series still counts as not
// uniform.
TEST_P(OwnPointsColourTest, EveryRunKeepsItsColourFromFirstToLastPoint) {
    chart::ChartSeries series("s", Red);
    for (const auto& [length, colour] : GetParam().runs) {
        for (int i = 0; i < length; ++i) {
            series.add(1.0, "x", colour);
        }
    }
    std::size_t first = 0;
    // The run lengths locate each run. For ABA, red takes 0 to 2, green takes 3, and red takes 4
    // to 7.
    for (const auto& [length, colour] : GetParam().runs) {
        const std::size_t last = first + static_cast<std::size_t>(length) - 1;
        EXPECT_EQ(series.pointColour(first), colour) << "first point " << first;
        EXPECT_EQ(series.pointColour(last), colour) << "last point " << last;
        first = last + 1;
    }
    EXPECT_EQ(series.hasUniformColour(), GetParam().runs.size() == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, OwnPointsColourTest,
    ::testing::Values(ColourRunCase{"One", {{5, Red}}},
                      ColourRunCase{"ABA", {{3, Red}, {1, Green}, {4, Red}}},
                      ColourRunCase{"ABC", {{2, Red}, {3, Green}, {2, chart::Rgb{0, 0, 255}}}},
                      ColourRunCase{"EveryPoint", {{1, Red}, {1, Green}, {1, Red}, {1, Green}}}),
    [](const ::testing::TestParamInfo<ColourRunCase>& info) {
        return std::string(info.param.name);
    });

// Points shown from elsewhere and points added one by one are read the same way; an
// added point starts a series of its own points again.
TEST(ChartSeriesTest, AddedPointsReplaceShownOnes) {
    // The points are shared with series.show through a view. The series reads them until add
    // starts a list of its own.
    auto kept = std::make_shared<chart::OwnPoints>();
    kept->append(7.0, "kept", Green);
    chart::ChartSeries series("s", Red);
    series.show(chart::OwnPoints::view(kept));
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series.label(0), "kept");
    EXPECT_EQ(series.pointColour(0), Green);
    series.add(3.0, "own", Red);
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series.label(0), "own");
    EXPECT_EQ(series.largestFiniteValue(), 3.0);
    EXPECT_EQ(kept->size(), 1u);  // what was shown is left as it was
}

TEST(ScaleMapTest, MapsBothWaysAndPutsAZeroRangeInTheMiddle) {
    // 99 units over 297 pixels is 3 pixels a unit, so 42 maps to 10 + 126 = 136 and back again.
    const chart::ScaleMap map({0.0, 99.0}, 10.0, 307.0);
    EXPECT_DOUBLE_EQ(map.toPixel(0.0), 10.0);
    EXPECT_DOUBLE_EQ(map.toPixel(99.0), 307.0);
    EXPECT_DOUBLE_EQ(map.toValue(map.toPixel(42.0)), 42.0);
    // The pixel ends may run backwards, as a value axis drawn upwards does: 25 % of 0..100 is 200
    // - 50 = 150.
    const chart::ScaleMap upwards({0.0, 100.0}, 200.0, 0.0);
    EXPECT_DOUBLE_EQ(upwards.toPixel(25.0), 150.0);
    EXPECT_DOUBLE_EQ(chart::ScaleMap({5.0, 5.0}, 0.0, 100.0).toPixel(5.0), 50.0);
}

TEST(ChartLayoutTest, TitleLinesPushThePlotAreaDown) {
    // The label callback returns 20 pixels whatever rectangle it is given. The plot's left edge
    // must clear that width (see the last check).
    auto noLabels = [](const chart::PixelRect&) { return 20; };
    // The fourth value is a title line's height: each title line beyond the first moves the plot
    // down 13 pixels.
    chart::LayoutRequest request{579, 304, 1, 13};
    const chart::ChartLayout one = chart::layoutChart(request, noLabels);
    request.titleLineCount = 3;
    const chart::ChartLayout three = chart::layoutChart(request, noLabels);
    EXPECT_EQ(one.chartArea.left, 12 + chart::LegendHorizontalMarginPx);  // 2 % of 579
    EXPECT_EQ(one.chartArea.top, 30);                                     // 10 % of 304
    EXPECT_EQ(one.chartArea.right, 579 - 12);
    // 2 % of 304 is 6.08, which rounds to 6 pixels off the bottom.
    EXPECT_EQ(one.chartArea.bottom, 304 - 6);
    EXPECT_EQ(three.plotArea.top - one.plotArea.top, 2 * 13);
    EXPECT_EQ(three.plotArea.bottom, one.plotArea.bottom);
    EXPECT_EQ(one.plotArea.right, one.chartArea.right);
    EXPECT_GT(one.plotArea.left, one.chartArea.left + 20);
}

}  // namespace

namespace {

// The first page of the first series when points per page are set.
struct PageCase {
    const char* name;
    std::size_t points;
    int perPage;
    double minimum;
    double maximum;
};

class PagingTest : public ::testing::TestWithParam<PageCase> {};

// Both series have the same number of points, and humidity falls from 200.
TEST_P(PagingTest, TheBottomAxisShowsTheFirstPage) {
    const PageCase& c = GetParam();
    chart::ChartModel model;
    chart::ChartSeries& temperature = model.addSeries("t", Red);
    chart::ChartSeries& humidity = model.addSeries("h", Green);
    for (std::size_t i = 0; i < c.points; ++i) {
        temperature.add(static_cast<double>(i), "x", Red);
        humidity.add(200.0 - static_cast<double>(i), "x", Green);
    }
    // Paging is set only after the points are in, so the range is worked out again from the stored
    // setting.
    model.setMaxPointsPerPage(c.perPage);
    EXPECT_DOUBLE_EQ(model.bottomRange().minimum, c.minimum);
    EXPECT_DOUBLE_EQ(model.bottomRange().maximum, c.maximum);
    // The value axis is not paged.
    EXPECT_EQ(model.leftRange().maximum, c.points == 0 ? 0.0 : 200.0);
}

INSTANTIATE_TEST_SUITE_P(Pages, PagingTest,
                         ::testing::Values(PageCase{"NoPaging", 100, 0, 0, 99},
                                           PageCase{"ThirtyOfHundred", 100, 30, 0, 29},
                                           PageCase{"ShortPageKeepsItsShare", 5, 10, 0, 8},
                                           PageCase{"FirstOfThreePages", 25, 10, 0, 9},
                                           PageCase{"ExactlyOnePage", 10, 10, 0, 9},
                                           PageCase{"OnePointPaged", 1, 10, 0, 0},
                                           PageCase{"Empty", 0, 10, 0, 0}),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

// setMaxPointsPerPage returns true only when the value changes. Setting the same 10 twice gives
// false the second time.
TEST_F(ChartModelTest, ANegativePointsPerPageIsRefusedAndChangesNothing) {
    EXPECT_TRUE(model.setMaxPointsPerPage(10));
    EXPECT_FALSE(model.setMaxPointsPerPage(10));
    try {
        model.setMaxPointsPerPage(-10);
        FAIL() << "accepted a negative value";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_STREQ(refusal.what(), "MaxPointsPerPage must be >= 0");
    }
    EXPECT_EQ(model.MaxPointsPerPage(), 10);
}

TEST_F(ChartModelTest, FixedAxisEndsOverrideTheData) {
    // The bottom axis is automatic and the value axis has only a fixed minimum. fix then overrides
    // both ends, and paging has no effect on a fixed bottom axis.
    for (int i = 0; i < 50; ++i) {
        temperature.add(i, "x", Red);
    }
    // At start the value axis's minimum is fixed at 0 and its maximum follows the data.
    EXPECT_FALSE(model.axes().LeftAxis.minimumIsAutomatic());
    EXPECT_TRUE(model.axes().LeftAxis.maximumIsAutomatic());
    EXPECT_TRUE(model.axes().BottomAxis.Automatic);
    model.axes().BottomAxis.fix(44.1, 4.9);  // reversed ends are swapped
    model.axes().LeftAxis.fix(3, 3);         // widened to 1e-10
    model.setMaxPointsPerPage(10);           // stored, but the fixed range stays
    EXPECT_EQ(model.bottomRange().minimum, 4.9);
    EXPECT_EQ(model.bottomRange().maximum, 44.1);
    EXPECT_EQ(model.leftRange().minimum, 3);
    EXPECT_EQ(model.leftRange().maximum, 3 + 1e-10);
}

TEST(ChartLayout3DTest, EachSeriesTakesADepthSlotOfTheChartAreasWidth) {
    auto labels = [](const chart::PixelRect&) { return 20; };
    chart::LayoutRequest request{579, 304, 1, 13};
    // With two series in 3D, the depth is two slots of 8 pixels. That takes 16 pixels off the
    // plot's right side and moves its top down by 16, while its bottom stays where it was.
    request.seriesCount = 2;
    const chart::ChartLayout flat = chart::layoutChart(request, labels);
    request.view3D = true;
    const chart::ChartLayout deep = chart::layoutChart(request, labels);
    // The chart area is 579 - 12 - 12 - 25 = 530 wide: a slot of round(7.95) pixels.
    EXPECT_EQ(deep.depthSlotPx, 8);
    EXPECT_EQ(deep.depthPx, 16);
    EXPECT_EQ(flat.depthPx, 0);
    EXPECT_EQ(deep.plotArea.right, flat.plotArea.right - 16);
    EXPECT_EQ(deep.plotArea.top, flat.plotArea.top + 16);
    EXPECT_EQ(deep.plotArea.bottom, flat.plotArea.bottom);
}

TEST(LegendLayoutTest, StandsAtTheLeftMarginThreePercentDown) {
    // The text widths are 90 and 80 and the line height is 13. The box is as wide as the widest
    // text plus padding, and it is two lines plus padding above and below in height.
    const chart::LegendLayout legend = chart::layoutLegend(579, 304, {90, 80}, 13);
    EXPECT_EQ(legend.box.left, 12);  // 2 % of 579; the 25-pixel shift is the plot's
    EXPECT_EQ(legend.box.top, 9);    // 3 % of 304
    EXPECT_EQ(legend.box.height(), 2 * 13 + 2 * chart::LegendPaddingPx);
    ASSERT_EQ(legend.entries.size(), 2u);
    EXPECT_EQ(legend.entries[1].textTop - legend.entries[0].textTop, 13);
    EXPECT_EQ(legend.box.right, legend.entries[0].textLeft + 90 + chart::LegendPaddingPx);
}

}  // namespace

namespace {

TEST(PrintLayoutTest, FifteenPercentOffEachSideOfThePrintableArea) {
    // 15 % of 900 and 700 is 135 and 105, so the rectangle runs to 900 - 135 = 765 and 700 - 105 =
    // 595.
    EXPECT_EQ(chart::printRectangle(900, 700), (chart::PixelRect{135, 105, 765, 595}));
    // The right and bottom margins equal the rounded left and top ones.
    EXPECT_EQ(chart::printRectangle(4961, 7016), (chart::PixelRect{744, 1052, 4217, 5964}));
}

}  // namespace
