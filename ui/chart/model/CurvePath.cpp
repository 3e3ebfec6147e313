/*
 * Turns a series into coloured pixel polylines clipped to the plot. polylinesOfEveryPoint joins
 * each pair of finite neighbours, starting a new polyline after a gap or at a change of colour.
 * polylinesByColumn instead follows the per-column traces from traceCurveByColumn: the entry, the
 * highest and lowest values and the exit of each pixel column. curvePolylines picks between these
 * two methods. Every result passes through clipPolylines, which cuts each segment to the clip
 * rectangle and splits a polyline wherever it leaves the rectangle.
 */
#include "ui/chart/model/CurvePath.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// Heights far beyond any picture are brought this near before clipping, so that a
// value near the largest double cannot overflow; a line to such a point stays
// steeper than a pixel in a million.
constexpr double FarBeyondPx = 1e7;

double tamed(double y, const PixelRect& clip) {
    // Only y is clamped; with clip.bottom at 400, a y of 1e300 becomes 10000400.
    return std::clamp(y, clip.top - FarBeyondPx, clip.bottom + FarBeyondPx);
}

// Appends a point unless it repeats the last one.
void extend(CurvePolyline& line, PathPoint point) {
    if (line.points.empty() || !(line.points.back() == point)) {
        line.points.push_back(point);
    }
}

// Liang and Barsky's clipping of the segment a-b to the rectangle: false when
// nothing is left, else the part inside as parameters t0 <= t1 along it.
bool clipSegment(PathPoint a, PathPoint b, const PixelRect& clip, double& t0, double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - clip.left, clip.right - a.x, a.y - clip.top, clip.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside it when q is negative; otherwise
        // this edge does not limit it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        // Where p is negative the segment enters across this edge, so t raises t0; otherwise it
        // leaves, so t lowers t1. From x = -10 to x = 10 against a left edge at 0, p = -20 and q =
        // -10, giving t0 = 0.5.
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    return t0 <= t1;
}

// The point a part t of the way from a to b, held inside the rectangle against
// rounding.
PathPoint along(PathPoint a, PathPoint b, double t, const PixelRect& clip) {
    // Exact ends are returned as they are, so that joined segments meet at identical points, which
    // clipOne compares to keep them in one polyline.
    if (t == 0.0) {
        return a;
    }
    if (t == 1.0) {
        return b;
    }
    return PathPoint{std::clamp(a.x + (b.x - a.x) * t, double(clip.left), double(clip.right)),
                     std::clamp(a.y + (b.y - a.y) * t, double(clip.top), double(clip.bottom))};
}

void clipOne(const CurvePolyline& line, const PixelRect& clip, std::vector<CurvePolyline>& out) {
    // A lone point is kept only when it lies within the rectangle, edges included.
    if (line.points.size() == 1) {
        const PathPoint dot = line.points.front();
        if (dot.x >= clip.left && dot.x <= clip.right && dot.y >= clip.top &&
            dot.y <= clip.bottom) {
            out.push_back(line);
        }
        return;
    }
    CurvePolyline piece{line.colour, {}};
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        const PathPoint a{line.points[i].x, tamed(line.points[i].y, clip)};
        const PathPoint b{line.points[i + 1].x, tamed(line.points[i + 1].y, clip)};
        double t0 = 0.0;
        double t1 = 0.0;
        if (!clipSegment(a, b, clip, t0, t1)) {
            continue;
        }
        const PathPoint from = along(a, b, t0, clip);
        // A clipped start that differs from where the piece ended means the line left the
        // rectangle in between, so the piece is closed and a new one begins.
        if (!piece.points.empty() && !(piece.points.back() == from)) {
            out.push_back(std::move(piece));
            piece = CurvePolyline{line.colour, {}};
        }
        extend(piece, from);
        extend(piece, along(a, b, t1, clip));
        // A t1 below 1 means this segment leaves the rectangle, so the piece ends with it.
        if (t1 < 1.0) {
            out.push_back(std::move(piece));
            piece = CurvePolyline{line.colour, {}};
        }
    }
    if (!piece.points.empty()) {
        out.push_back(std::move(piece));
    }
}

}  // namespace

std::vector<CurvePolyline> polylinesOfEveryPoint(const ChartSeries& series,
                                                 const CurveFrame& frame) {
    std::vector<CurvePolyline> lines;
    const PointWindow window = frame.pointsToDraw(series.size());
    if (window.empty()) {
        return lines;
    }
    auto pointAt = [&](std::size_t i) {
        return PathPoint{frame.xOf(i), frame.down.toPixel(series.value(i))};
    };
    auto finite = [&](std::size_t i) { return std::isfinite(series.value(i)); };
    // A window of one point gives a single-point polyline, kept only when its value is finite.
    if (window.first == window.last) {
        if (finite(window.first)) {
            lines.push_back(
                CurvePolyline{series.pointColour(window.first), {pointAt(window.first)}});
        }
        return clipPolylines(lines, frame.clip);
    }
    CurvePolyline current;
    for (std::size_t i = window.first; i < window.last; ++i) {
        // A segment needs finite values at both ends, so a NaN or infinite value breaks the line
        // there.
        if (!finite(i) || !finite(i + 1)) {
            continue;
        }
        // A segment takes the colour of the point it ends at.
        const Rgb colour = series.pointColour(i + 1);
        const PathPoint start = pointAt(i);
        // A new polyline starts when this segment does not continue the last one, as after a
        // skipped gap, or when its colour differs.
        if (current.points.empty() || !(current.points.back() == start) ||
            !(current.colour == colour)) {
            if (current.points.size() > 1) {
                lines.push_back(std::move(current));
            }
            current = CurvePolyline{colour, {start}};
        }
        current.points.push_back(pointAt(i + 1));
    }
    if (current.points.size() > 1) {
        lines.push_back(std::move(current));
    }
    return clipPolylines(lines, frame.clip);
}

std::vector<CurvePolyline> polylinesByColumn(const ChartSeries& series, const CurveFrame& frame) {
    std::vector<CurvePolyline> lines;
    if (series.empty()) {
        return lines;
    }
    const PointWindow window = frame.pointsToDraw(series.size());
    // A one-point window falls back to drawing point by point.
    if (window.first == window.last) {
        return polylinesOfEveryPoint(series, frame);
    }
    // Every trace takes the first point's colour; curvePolylines only calls this method for series
    // of one colour.
    const Rgb colour = series.pointColour(window.first);
    bool open = false;  // whether the last trace left by its right edge
    traceCurveByColumn(series, frame, [&](const ColumnTrace& trace) {
        // A trace continues the last polyline only when the previous trace left by its right edge
        // and this one enters by its left; otherwise a new polyline starts.
        if (!open || !trace.enters) {
            lines.push_back(CurvePolyline{colour, {}});
        }
        CurvePolyline& line = lines.back();
        // Each trace spans column to column + 1: the entry at its left edge, both extremes at its
        // centre and the exit at its right edge.
        const double left = trace.column;
        const double middle = trace.column + 0.5;
        if (trace.enters) {
            extend(line, PathPoint{left, trace.enterY});
        }
        if (trace.hasInside) {
            // The extreme nearer to where the line is goes first.
            double first = trace.insideHighestValueY;
            double second = trace.insideLowestValueY;
            if (!line.points.empty() && std::fabs(line.points.back().y - second) <
                                            std::fabs(line.points.back().y - first)) {
                std::swap(first, second);
            }
            extend(line, PathPoint{middle, first});
            extend(line, PathPoint{middle, second});
        }
        if (trace.leaves) {
            extend(line, PathPoint{left + 1.0, trace.leaveY});
        }
        open = trace.leaves;
    });
    return clipPolylines(lines, frame.clip);
}

std::vector<CurvePolyline> curvePolylines(const ChartSeries& series, const CurveFrame& frame) {
    const PointWindow window = frame.pointsToDraw(series.size());
    // The window counts both its first and last points.
    const std::size_t count = window.empty() ? 0 : window.last - window.first + 1;
    // Column tracing is used only for a single colour and when the points outnumber twice the clip
    // width; a 500-pixel-wide clip still draws up to 1000 points one by one.
    if (!series.hasUniformColour() || count <= 2 * static_cast<std::size_t>(frame.clip.width())) {
        return polylinesOfEveryPoint(series, frame);
    }
    return polylinesByColumn(series, frame);
}

std::vector<CurvePolyline> clipPolylines(const std::vector<CurvePolyline>& polylines,
                                         const PixelRect& clip) {
    std::vector<CurvePolyline> inside;
    for (const CurvePolyline& line : polylines) {
        clipOne(line, clip, inside);
    }
    return inside;
}

}  // namespace chart
