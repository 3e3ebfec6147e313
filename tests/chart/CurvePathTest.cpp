#include "ui/chart/model/CurvePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace {

using chart::AxisRange;
using chart::ChartSeries;
using chart::CurveFrame;
using chart::CurvePolyline;
using chart::PathPoint;
using chart::PixelRect;
using chart::ScaleMap;

constexpr chart::Rgb Red{255, 0, 0};
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

ChartSeries seriesOf(const std::vector<double>& values) {
    ChartSeries series("s", Red);
    for (double value : values) {
        series.add(value, "", Red);
    }
    return series;
}

// A plot from (10, 20) to (410, 220); point i at i, values 0 to 100.
CurveFrame frameFor(std::size_t points, AxisRange bottom = {}) {
    const PixelRect plot{10, 20, 410, 220};
    if (bottom.maximum <= bottom.minimum) {
        bottom = AxisRange{0.0, double(points - 1)};
    }
    return CurveFrame{ScaleMap(bottom, plot.left + 0.5, plot.right - 0.5),
                      ScaleMap(AxisRange{0.0, 100.0}, plot.bottom - 0.5, plot.top + 0.5), plot};
}

// Logger-like values: smooth, noisy, stepped, with gaps.
std::vector<double> loggerValues(std::size_t count, int shape) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-15.0, 15.0);
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / count;
        double value = shape == 0   ? 50 + 40 * std::sin(12 * t)
                       : shape == 1 ? 50 + noise(random)
                                    : 20 + 10 * std::floor(t * 7);
        if (i % 997 == 500) {
            value = NaN;
        }
        values.push_back(value);
    }
    return values;
}

// The rows each column's lines reach, from their vertices: the lowest and highest
// y of the vertices in the column and of the lines crossing its edges.
std::map<int, std::pair<double, double>> columnExtents(const std::vector<CurvePolyline>& lines) {
    std::map<int, std::pair<double, double>> extents;
    auto take = [&](int column, double y) {
        auto [at, fresh] = extents.emplace(column, std::make_pair(y, y));
        if (!fresh) {
            at->second.first = std::min(at->second.first, y);
            at->second.second = std::max(at->second.second, y);
        }
    };
    for (const CurvePolyline& line : lines) {
        for (const PathPoint& point : line.points) {
            const int column = int(std::floor(point.x));
            if (point.x == column && column > 0) {
                take(column - 1, point.y);  // an edge point ends the column before too
            }
            take(column, point.y);
        }
    }
    return extents;
}

// The quick rule's lines reach, in every column, exactly the rows the raster's
// spans cover: the screen's pixels and the vector file's lines agree.
TEST(CurvePathTest, ColumnLinesReachTheRowsOfTheRasterSpans) {
    for (int shape = 0; shape < 3; ++shape) {
        for (const std::size_t count : {std::size_t{2'000}, std::size_t{100'000}}) {
            for (const AxisRange zoom : {AxisRange{}, AxisRange{300.5, 1700.25}}) {
                const ChartSeries series = seriesOf(loggerValues(count, shape));
                const CurveFrame frame = frameFor(count, zoom);
                const auto lines = chart::polylinesByColumn(series, frame);
                const auto extents = columnExtents(lines);
                const auto spans = chart::rasterizeByColumn(series, frame);
                std::map<int, std::pair<int, int>> rows;
                for (const chart::PixelSpan& span : spans) {
                    auto [at, fresh] =
                        rows.emplace(span.column, std::make_pair(span.top, span.bottom));
                    if (!fresh) {
                        at->second.first = std::min(at->second.first, span.top);
                        at->second.second = std::max(at->second.second, span.bottom);
                    }
                }
                ASSERT_FALSE(rows.empty());
                for (const auto& [column, span] : rows) {
                    const auto found = extents.find(column);
                    ASSERT_NE(found, extents.end()) << "shape " << shape << " column " << column;
                    const int top = int(std::floor(std::max(found->second.first, 20.0)));
                    const int bottom = int(std::floor(std::min(found->second.second, 219.5)));
                    EXPECT_EQ(top, span.first) << "shape " << shape << " column " << column;
                    EXPECT_EQ(bottom, span.second) << "shape " << shape << " column " << column;
                }
            }
        }
    }
}

// The plain rule joins the points themselves, broken at values that are not
// finite and cut where they leave the plot.
TEST(CurvePathTest, EveryPointLinesJoinThePointsAndBreakAtGaps) {
    const ChartSeries series = seriesOf({10, 20, NaN, 40, 50, 60, 200, 70});
    const CurveFrame frame = frameFor(8);
    const auto lines = chart::polylinesOfEveryPoint(series, frame);
    auto at = [&](double i, double v) {
        return PathPoint{frame.across.toPixel(i), frame.down.toPixel(v)};
    };
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points, (std::vector<PathPoint>{at(0, 10), at(1, 20)}));
    // From 60 at 5 towards 200 at 6 the line leaves by the plot's top edge, y = 20.
    const PathPoint from = at(5, 60), to = at(6, 200);
    ASSERT_EQ(lines[1].points.size(), 4u);
    EXPECT_EQ(lines[1].points[0], at(3, 40));
    EXPECT_DOUBLE_EQ(lines[1].points[3].y, 20.0);
    EXPECT_NEAR(lines[1].points[3].x, from.x + (to.x - from.x) * (from.y - 20.0) / (from.y - to.y),
                1e-9);
    // ... and comes back in on the way from 200 to 70.
    EXPECT_DOUBLE_EQ(lines[2].points[0].y, 20.0);
    EXPECT_EQ(lines[2].points.back(), at(7, 70));
}

// Values near the largest double stay finite once cut, and a lone point is a dot.
TEST(CurvePathTest, HugeValuesAndLonePoints) {
    const double max = std::numeric_limits<double>::max();
    const ChartSeries series = seriesOf({50, max, -max, 50});
    for (const CurvePolyline& line : chart::polylinesOfEveryPoint(series, frameFor(4))) {
        for (const PathPoint& point : line.points) {
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
            EXPECT_GE(point.y, 20.0);
            EXPECT_LE(point.y, 220.0);
        }
    }
    const ChartSeries lone = seriesOf({42});
    const auto dots = chart::polylinesOfEveryPoint(lone, frameFor(1, AxisRange{-1, 1}));
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].points.size(), 1u);
}

}  // namespace
