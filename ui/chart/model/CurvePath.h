#pragma once
// A curve as lines rather than pixels, for pictures that scale (SVG, PDF, a PNG
// drawn larger than the screen): polylines in the same pixel coordinates as the
// raster (CurveRaster), cut to the plot.

#include <vector>

#include "ui/chart/model/CurveRaster.h"

namespace chart {

struct PathPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const PathPoint& a, const PathPoint& b) {
        return a.x == b.x && a.y == b.y;
    }
};

// A run of joined points in one colour; a single point is a dot.
struct CurvePolyline {
    Rgb colour;
    std::vector<PathPoint> points;
};

// The plain rule: every point to draw, joined by straight lines, broken where a value
// is not finite and where the colour changes (each segment in the colour of the
// point it ends at); a window of one point is that point's dot. Its size grows with
// the number of points.
std::vector<CurvePolyline> polylinesOfEveryPoint(const ChartSeries& series,
                                                 const CurveFrame& frame);

// The curve as the screen draws it: in each pixel column, from where the curve
// enters to the extremes of the points inside the column and on to where it leaves,
// from the same column traces as the raster, so that every column covers the same
// rows. Its size grows with the plot's width. Needs a series of one colour.
std::vector<CurvePolyline> polylinesByColumn(const ChartSeries& series, const CurveFrame& frame);

// Every point where there are at most two for each column of the plot, or a series
// has several colours; else the columns' extremes.
std::vector<CurvePolyline> curvePolylines(const ChartSeries& series, const CurveFrame& frame);

// The parts of the polylines inside a rectangle (edges included), each cut where it
// leaves it; dots outside are dropped.
std::vector<CurvePolyline> clipPolylines(const std::vector<CurvePolyline>& polylines,
                                         const PixelRect& clip);

}  // namespace chart
