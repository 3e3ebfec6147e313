#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/ChartSeries.h"
#include "ui/chart/model/PointTimes.h"
#include "ui/chart/model/PointWindow.h"
#include "ui/chart/model/ScaleMap.h"

namespace chart {

// A run of pixels down one column, rows top to bottom, both included.
struct PixelSpan {
    int column = 0;
    int top = 0;
    int bottom = 0;
    Rgb colour;

    friend bool operator==(const PixelSpan& a, const PixelSpan& b) {
        return a.column == b.column && a.top == b.top && a.bottom == b.bottom &&
               a.colour == b.colour;
    }
};

// Where a curve is drawn. Point i lies at x = across.toPixel(i), or at its time
// where the bottom axis counts time, its value v at y = down.toPixel(v); pixel
// column c holds the x from c up to c + 1 and pixel row r the y from r up to r + 1.
// Nothing is drawn outside the clip rectangle.
struct CurveFrame {
    CurveFrame(ScaleMap acrossMap, ScaleMap downMap, PixelRect clipRect,
               const PointTimes* pointTimes = nullptr)
        : across(acrossMap), down(downMap), clip(clipRect), times(pointTimes) {}

    ScaleMap across;
    ScaleMap down;
    PixelRect clip;
    // The points' times, when the bottom axis counts time (null when it counts
    // points), and the one stretch of them drawn, whose times rise.
    const PointTimes* times = nullptr;
    std::optional<PointWindow> window;

    double xOf(std::size_t index) const {
        return across.toPixel(times != nullptr ? times->at(index) : static_cast<double>(index));
    }
    // The window given, or the points in the bottom axis's range with one more at
    // either side.
    PointWindow pointsToDraw(std::size_t pointCount) const {
        return window ? *window : chart::pointsToDraw(across.values(), pointCount);
    }
};

// The frames a curve is drawn in: the one given where the bottom axis counts
// points; one for each stretch with points in the bottom axis's range where it
// counts time, so that no line joins two stretches.
std::vector<CurveFrame> stretchFrames(const CurveFrame& frame);
// Whether there are more stretches than the plot has columns (a clock that ran
// back at nearly every reading): their lines would cross and cover one another
// many times over, and are drawn as their points alone.
inline bool tooManyStretches(const std::vector<CurveFrame>& frames, const PixelRect& clip) {
    return frames.size() > static_cast<std::size_t>(std::max(1, clip.width()));
}
// Each finite point of the frame's window as one pixel, in its own colour.
std::vector<PixelSpan> rasterizeDots(const ChartSeries& series, const CurveFrame& frame);

// The pixels of straight segments from point to point, each segment in the colour of
// the point it ends at; a value that is not finite draws no segment to or from it. A
// segment covers, in each column it crosses, the rows between the heights it has at
// that column's two edges (or at its own ends inside the column). A window of one
// point draws that point's pixel.
//
// The plain rule: every segment in turn. Its cost grows with the number of points.
std::vector<PixelSpan> rasterizeEverySegment(const ChartSeries& series, const CurveFrame& frame);

// The same pixels, found column by column: in each column the curve covers the rows
// between the lowest and highest of its heights at the column's edges and at the
// points inside it, the points' extremes read from the series' min/max pyramid. Its
// cost grows with the plot's width. Needs a series of one colour.
std::vector<PixelSpan> rasterizeByColumn(const ChartSeries& series, const CurveFrame& frame);

// What the curve does in one pixel column for one run of finite points, as the rule
// above finds it: the height at which a segment enters by the column's left edge,
// the heights of the lowest and highest values of the points inside the column,
// and the height at which a segment leaves by its right edge; heights are pixel y.
struct ColumnTrace {
    int column = 0;
    bool enters = false;
    double enterY = 0.0;
    bool hasInside = false;
    double insideLowestValueY = 0.0;
    double insideHighestValueY = 0.0;
    bool leaves = false;
    double leaveY = 0.0;
};

// The same walk, column by column from the clip's left, handing each trace to
// `visit` instead of making spans; nothing for a window of fewer than two points.
// Needs a series of one colour.
void traceCurveByColumn(const ChartSeries& series, const CurveFrame& frame,
                        const std::function<void(const ColumnTrace&)>& visit);

// The quicker of the two that applies to the series.
std::vector<PixelSpan> rasterizeCurve(const ChartSeries& series, const CurveFrame& frame);

// A curve swept back into depth, as the 3D view draws it: the union of the spans
// shifted by (z, -z) for every z from nearDepth to farDepth, merged per column and
// drawn in one colour.
std::vector<PixelSpan> sweepIntoDepth(const std::vector<PixelSpan>& spans, int nearDepth,
                                      int farDepth, Rgb colour);

}  // namespace chart
