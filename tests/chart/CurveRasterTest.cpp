#include "ui/chart/model/CurveRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using chart::AxisRange;
using chart::ChartSeries;
using chart::CurveFrame;
using chart::PixelRect;
using chart::PixelSpan;
using chart::ScaleMap;

constexpr chart::Rgb Red{255, 0, 0};
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The pixels a set of spans covers on a 2048 x 1024 canvas, each with the colour
// drawn last.
class Pixels {
public:
    explicit Pixels(const std::vector<PixelSpan>& spans) : colours_(Width * Height, 0) {
        for (const PixelSpan& span : spans) {
            for (int row = span.top; row <= span.bottom; ++row) {
                std::uint32_t& pixel =
                    colours_.at(static_cast<std::size_t>(row * Width + span.column));
                count_ += pixel == 0 ? 1 : 0;
                pixel =
                    0xff000000u | span.colour.red << 16 | span.colour.green << 8 | span.colour.blue;
            }
        }
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool count(std::pair<int, int> at) const {
        return colours_.at(static_cast<std::size_t>(at.second * Width + at.first)) != 0;
    }
    // The rows covered in a column.
    std::vector<int> rowsOf(int column) const {
        std::vector<int> rows;
        for (int row = 0; row < Height; ++row) {
            if (count({column, row})) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    bool operator==(const Pixels& other) const { return colours_ == other.colours_; }

private:
    static constexpr int Width = 2048;
    static constexpr int Height = 1024;
    std::vector<std::uint32_t> colours_;
    std::size_t count_ = 0;
};

Pixels pixelsOf(const std::vector<PixelSpan>& spans) {
    return Pixels(spans);
}

ChartSeries seriesOf(const std::vector<double>& values) {
    ChartSeries series("s", Red);
    for (double value : values) {
        series.add(value, "", Red);
    }
    return series;
}

// A plot area of the given size at (40, 30), mapped like the chart maps it.
CurveFrame frameFor(AxisRange across, AxisRange down, int width = 300, int height = 200) {
    const PixelRect clip{40, 30, 40 + width, 30 + height};
    return CurveFrame{ScaleMap(across, clip.left + 0.5, clip.right - 0.5),
                      ScaleMap(down, clip.bottom - 0.5, clip.top + 0.5), clip};
}

TEST(CurveRasterTest, AFlatCurveCoversOneRowAcrossThePlot) {
    const ChartSeries series = seriesOf({5, 5, 5, 5});
    const auto spans = chart::rasterizeCurve(series, frameFor({0, 3}, {0, 10}));
    const Pixels pixels = pixelsOf(spans);
    EXPECT_EQ(pixels.size(), 300u);
    for (int column = 40; column < 340; ++column) {
        // The middle value lies on the edge between the two middle rows.
        EXPECT_EQ(pixels.rowsOf(column), std::vector<int>{130}) << column;
    }
}

TEST(CurveRasterTest, ASteepSegmentFillsTheRowsBetweenItsEnds) {
    // Two points one column apart at the plot's edges: each column holds one end and
    // the height at the shared edge.
    const ChartSeries series = seriesOf({0, 10});
    const auto spans = chart::rasterizeEverySegment(series, frameFor({0, 1}, {0, 10}, 2, 101));
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].column, 40);
    EXPECT_EQ(spans[0].bottom, 130);  // value 0, the last row
    EXPECT_EQ(spans[0].top, 80);      // halfway, where the segment leaves the column
    EXPECT_EQ(spans[1].top, 30);      // value 10, the first row
}

TEST(CurveRasterTest, ClipsToThePlotAndBreaksAtValuesThatAreNotFinite) {
    // A segment up to a value far above the range is cut at the top edge; no segment
    // touches the NaN.
    const ChartSeries series = seriesOf({5, 1e300, NaN, 5, 5});
    const Pixels pixels = pixelsOf(chart::rasterizeCurve(series, frameFor({0, 4}, {0, 10})));
    EXPECT_EQ(pixels, pixelsOf(chart::rasterizeEverySegment(series, frameFor({0, 4}, {0, 10}))));
    for (int column : {39, 340}) {
        EXPECT_TRUE(pixels.rowsOf(column).empty());
    }
    EXPECT_FALSE(pixels.count({40, 29}));
    // The segment from point 0 rises so steeply that it leaves the plot inside its
    // first column; between point 1 and point 3 nothing is drawn.
    EXPECT_TRUE(pixels.count({40, 130}));
    EXPECT_TRUE(pixels.count({40, 30}));
    EXPECT_FALSE(pixels.count({41, 30}));
    EXPECT_FALSE(pixels.count({150, 30}));
    EXPECT_FALSE(pixels.count({190, 130}));
    EXPECT_TRUE(pixels.count({300, 130}));
}

TEST(CurveRasterTest, ALonePointDrawsItsPixelAndAPointBetweenGapsNothing) {
    const ChartSeries one = seriesOf({5});
    const auto lone = chart::rasterizeCurve(one, frameFor({0, 0}, {0, 10}));
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0].column, 40 + 150);  // a range without width puts it in the middle
    const ChartSeries isolated = seriesOf({NaN, 5, Infinity});
    EXPECT_TRUE(chart::rasterizeCurve(isolated, frameFor({0, 2}, {0, 10})).empty());
}

TEST(CurveRasterTest, DrawsOnlyThePointsInRangeAndOneAtEitherSide) {
    EXPECT_TRUE(chart::pointsToDraw({0, 0}, 0).empty());
    const chart::PointWindow zoomed = chart::pointsToDraw({4.9, 44.1}, 50);
    EXPECT_EQ(zoomed.first, 4u);
    EXPECT_EQ(zoomed.last, 45u);
    const chart::PointWindow beyond = chart::pointsToDraw({-20, 200}, 50);
    EXPECT_EQ(beyond.first, 0u);
    EXPECT_EQ(beyond.last, 49u);
    EXPECT_TRUE(chart::pointsToDraw({NaN, 3}, 50).empty());
}

TEST(CurveRasterTest, SweepingIntoDepthShiftsRightAndUpAndMerges) {
    const std::vector<PixelSpan> flat{{10, 50, 50, Red}, {11, 50, 50, Red}};
    const auto swept = chart::sweepIntoDepth(flat, 0, 2, Red);
    // Column 12 gets column 11 shifted by 1 and column 10 by 2: rows 48 and 49.
    const Pixels pixels = pixelsOf(swept);
    EXPECT_EQ(pixels.size(), 6u);
    EXPECT_TRUE(pixels.count({12, 48}) && pixels.count({12, 49}) && pixels.count({13, 48}));
    EXPECT_EQ(swept.size(), 4u);  // one span per column
}

// The quick rule must give exactly the pixels of drawing every segment.
struct RasterCase {
    const char* name;
    std::size_t points;
    int pattern;  // 0 smooth, 1 noise, 2 gaps and huge values, 3 steps
    AxisRange across;
    AxisRange down;
    int width;
    int height;
};

std::vector<double> valuesFor(const RasterCase& c) {
    std::mt19937 random(static_cast<unsigned>(c.points * 31 + c.pattern));
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::vector<double> values;
    for (std::size_t i = 0; i < c.points; ++i) {
        const double t = static_cast<double>(i);
        switch (c.pattern) {
            case 0:
                values.push_back(50 + 30 * std::sin(t / 40.0));
                break;
            case 1:
                values.push_back(50 + 45 * noise(random));
                break;
            case 2: {
                const double pick = noise(random);
                values.push_back(pick > 0.9    ? NaN
                                 : pick > 0.85 ? 1e300
                                 : pick < -0.9 ? -Infinity
                                               : 50 + 40 * noise(random));
                break;
            }
            default:
                values.push_back(i / 7 % 2 ? 20.0 : 80.0);
                break;
        }
    }
    return values;
}

class QuickRasterTest : public ::testing::TestWithParam<RasterCase> {};

TEST_P(QuickRasterTest, GivesThePixelsOfEverySegment) {
    const RasterCase& c = GetParam();
    const ChartSeries series = seriesOf(valuesFor(c));
    const CurveFrame frame = frameFor(c.across, c.down, c.width, c.height);
    const Pixels plain = pixelsOf(chart::rasterizeEverySegment(series, frame));
    const Pixels quick = pixelsOf(chart::rasterizeByColumn(series, frame));
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(quick, plain);
}

INSTANTIATE_TEST_SUITE_P(
    DataSets, QuickRasterTest,
    ::testing::Values(RasterCase{"FewPointsWide", 7, 0, {0, 6}, {0, 100}, 300, 200},
                      RasterCase{"SmoothDense", 20'000, 0, {0, 19'999}, {0, 100}, 300, 200},
                      RasterCase{"NoiseDense", 65'535, 1, {0, 65'534}, {0, 100}, 1280, 800},
                      RasterCase{"NoiseSparse", 200, 1, {0, 199}, {0, 100}, 997, 400},
                      RasterCase{"GapsAndHugeValues", 5'000, 2, {0, 4'999}, {0, 100}, 300, 200},
                      RasterCase{"GapsZoomed", 5'000, 2, {1234.25, 1290.75}, {20, 60}, 300, 200},
                      RasterCase{
                          "ZoomedBetweenTwoPoints", 500, 1, {100.3, 100.6}, {0, 100}, 300, 200},
                      RasterCase{"ZoomedValues", 20'000, 1, {3'000.5, 9'000.5}, {40, 60}, 300, 200},
                      RasterCase{"ShortPage", 5, 1, {0, 8}, {0, 100}, 300, 200},
                      RasterCase{"FirstPage", 25, 3, {0, 9}, {0, 100}, 300, 200},
                      RasterCase{"ScrolledPastTheStart", 300, 0, {-100, 150}, {-20, 100}, 300, 200},
                      RasterCase{"Steps", 1'000, 3, {0, 999}, {0, 100}, 50, 50}),
    [](const ::testing::TestParamInfo<RasterCase>& info) { return std::string(info.param.name); });

}  // namespace

// Where the bottom axis counts time: a minute's cadence that turns hourly after a
// three-day gap, a clock set back an hour and two equal times. Each stretch is drawn
// apart, the column walk giving the pixels of every segment; nothing is drawn
// across the gap, and no stretch draws left of its first point or right of its last.
TEST(CurveRasterTest, StretchesOfATimeAxisAreDrawnApart) {
    std::vector<double> seconds, values;
    double now = 1e9;
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 0.4);
    for (int i = 0; i < 3000; ++i) {
        now += i == 1000 ? 3 * 86'400 : i < 1000 ? 60 : i == 2000 ? -3600 : i == 2500 ? 0 : 3600;
        seconds.push_back(now);
        values.push_back(20 + 3 * std::sin(i / 40.0) + noise(random));
    }
    const ChartSeries series = seriesOf(values);
    const chart::PointTimes times(seconds, {1000});
    ASSERT_EQ(times.stretchStarts(), (std::vector<std::size_t>{0, 1000, 2000, 2500}));
    const AxisRange all = times.span();
    const AxisRange ranges[] = {all,
                                {seconds[990], seconds[1010]},
                                {seconds[1995] - 1800, seconds[2010]},
                                {seconds[2490], seconds[2510]},
                                {seconds[500] + 7, seconds[500] + 20}};
    for (const AxisRange& range : ranges) {
        CurveFrame frame = frameFor(range, {0, 30}, 600, 200);
        frame.times = &times;
        std::vector<PixelSpan> quick, plain;
        for (const CurveFrame& stretch : chart::stretchFrames(frame)) {
            const auto byColumn = chart::rasterizeByColumn(series, stretch);
            const auto everySegment = chart::rasterizeEverySegment(series, stretch);
            EXPECT_EQ(pixelsOf(byColumn), pixelsOf(everySegment)) << range.minimum;
            const int firstColumn =
                static_cast<int>(std::floor(stretch.xOf(stretch.window->first)));
            const int lastColumn = static_cast<int>(std::floor(stretch.xOf(stretch.window->last)));
            for (const PixelSpan& span : byColumn) {
                EXPECT_GE(span.column, firstColumn);
                EXPECT_LE(span.column, lastColumn);
            }
            quick.insert(quick.end(), byColumn.begin(), byColumn.end());
        }
        const Pixels pixels = pixelsOf(quick);
        EXPECT_FALSE(pixels.empty()) << range.minimum;
        CurveFrame whole = frame;
        const double gapFrom = whole.xOf(999), gapTo = whole.xOf(1000);
        for (int column = static_cast<int>(std::floor(gapFrom)) + 1;
             column < static_cast<int>(std::floor(gapTo)) && column < 640; ++column) {
            if (column >= 40) {
                EXPECT_TRUE(pixels.rowsOf(column).empty())
                    << "a curve across the gap at " << column;
            }
        }
    }
}

// A clock that runs back at every other reading leaves more stretches than columns:
// they are drawn as their points alone, a pixel each, at a cost that follows the
// points.
TEST(CurveRasterTest, MoreStretchesThanColumnsAreDrawnAsDots) {
    std::vector<double> seconds, values;
    for (int i = 0; i < 2000; ++i) {
        seconds.push_back(1e9 + (i % 2 == 0 ? i : i - 7200) * 60.0);
        values.push_back(i % 5 == 0 ? NaN : 10 + i % 7);
    }
    const ChartSeries series = seriesOf(values);
    const chart::PointTimes times(seconds, {});
    CurveFrame frame = frameFor(times.span(), {0, 30}, 300, 200);
    frame.times = &times;
    const std::vector<CurveFrame> stretches = chart::stretchFrames(frame);
    ASSERT_TRUE(chart::tooManyStretches(stretches, frame.clip));
    std::size_t dots = 0;
    for (const CurveFrame& stretch : stretches) {
        for (const PixelSpan& span : chart::rasterizeDots(series, stretch)) {
            EXPECT_EQ(span.top, span.bottom);
            ++dots;
        }
    }
    EXPECT_EQ(dots, 1600u);  // every finite point, each inside the plot
}
