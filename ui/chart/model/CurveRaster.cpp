#include "ui/chart/model/CurveRaster.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// The pixel heights of points and of segments at column edges. Both rules below
// compute every height through these functions, so that they agree to the bit.
class CurveGeometry {
public:
    CurveGeometry(const ChartSeries& series, const CurveFrame& frame)
        : series_(series), frame_(frame) {}

    double x(std::size_t index) const { return frame_.xOf(index); }
    double y(std::size_t index) const { return yOf(series_.value(index)); }
    double yOf(double value) const { return frame_.down.toPixel(value); }
    bool finite(std::size_t index) const { return std::isfinite(series_.value(index)); }

    // The height of the segment from point `from` to the next one at the column edge
    // `edge`, which lies strictly after the segment's start.
    double heightAfterStart(std::size_t from, double edge) const {
        const double xa = x(from);
        const double ya = y(from);
        return ya + (edge - xa) * ((y(from + 1) - ya) / (x(from + 1) - xa));
    }
    // The height where the segment from `from` leaves the column ending at `edge`:
    // its end point when that lies inside, else its height at the edge.
    double heightAtEnd(std::size_t from, double edge) const {
        return x(from + 1) <= edge ? y(from + 1) : heightAfterStart(from, edge);
    }

private:
    const ChartSeries& series_;
    const CurveFrame& frame_;
};

// Collects spans, clipped to the frame's rows; heights are pixel y values.
class SpanSink {
public:
    SpanSink(const PixelRect& clip, std::vector<PixelSpan>& out) : clip_(clip), out_(out) {}

    void add(int column, double highest, double lowest, Rgb colour) {
        if (!(lowest >= clip_.top) || !(highest < clip_.bottom)) {
            return;  // wholly above or below the plot, or not a number
        }
        const int top = static_cast<int>(std::floor(std::max(highest, double(clip_.top))));
        const int bottom = static_cast<int>(std::floor(std::min(lowest, clip_.bottom - 0.5)));
        out_.push_back(PixelSpan{column, top, bottom, colour});
    }

private:
    const PixelRect& clip_;
    std::vector<PixelSpan>& out_;
};

// The column holding pixel x, clamped to one column beyond either side of the clip.
int columnOf(double x, const PixelRect& clip) {
    if (!(x >= clip.left)) {
        return clip.left - 1;
    }
    if (!(x < clip.right)) {
        return clip.right;
    }
    return static_cast<int>(std::floor(x));
}

void addLonePoint(const ChartSeries& series, const CurveGeometry& g, std::size_t index,
                  const PixelRect& clip, SpanSink& sink) {
    if (!g.finite(index)) {
        return;
    }
    const int column = columnOf(g.x(index), clip);
    if (column >= clip.left && column < clip.right) {
        sink.add(column, g.y(index), g.y(index), series.pointColour(index));
    }
}

// The first index in [from, to) whose x is at or beyond `edge`; `to` if none. The
// search gallops from `from` before it halves: the next column's points lie just
// after this column's, so its first probes read memory read a moment ago.
std::size_t firstAtOrAfter(const CurveGeometry& g, std::size_t from, std::size_t to, double edge) {
    std::size_t reach = 1;
    while (reach < to - from && g.x(from + reach - 1) < edge) {
        from += reach;
        reach *= 2;
    }
    to = std::min(to, from + reach);
    while (from < to) {
        const std::size_t middle = from + (to - from) / 2;
        if (g.x(middle) < edge) {
            from = middle + 1;
        } else {
            to = middle;
        }
    }
    return from;
}

// Lowest and highest pixel y seen so far.
struct Heights {
    double highest = 0.0;  // smallest y
    double lowest = 0.0;   // largest y
    bool any = false;

    void take(double y) {
        if (!any) {
            highest = lowest = y;
            any = true;
            return;
        }
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
    }
};

// Runs a rule over the points to draw, unless there are none or only one.
template <typename Rule>
std::vector<PixelSpan> rasterizeWith(const ChartSeries& series, const CurveFrame& frame,
                                     Rule rule) {
    std::vector<PixelSpan> spans;
    const PointWindow window = frame.pointsToDraw(series.size());
    if (window.empty()) {
        return spans;
    }
    const CurveGeometry g(series, frame);
    SpanSink sink(frame.clip, spans);
    if (window.first == window.last) {
        addLonePoint(series, g, window.first, frame.clip, sink);
    } else {
        rule(g, window, sink);
    }
    return spans;
}

void everySegment(const ChartSeries& series, const CurveFrame& frame, const CurveGeometry& g,
                  PointWindow window, SpanSink& sink) {
    for (std::size_t i = window.first; i < window.last; ++i) {
        if (!g.finite(i) || !g.finite(i + 1)) {
            continue;
        }
        const int from = std::max(columnOf(g.x(i), frame.clip), frame.clip.left);
        const int to = std::min(columnOf(g.x(i + 1), frame.clip), frame.clip.right - 1);
        for (int column = from; column <= to; ++column) {
            const double start = g.x(i) >= column ? g.y(i) : g.heightAfterStart(i, column);
            const double end = g.heightAtEnd(i, column + 1.0);
            sink.add(column, std::min(start, end), std::max(start, end), series.pointColour(i + 1));
        }
    }
}

// Walks the plot's columns, telling `visit` what each run of finite points does in
// each column, with heights worked out as above.
template <typename Visit>
void traceColumns(const ChartSeries& series, const CurveFrame& frame, const CurveGeometry& g,
                  PointWindow window, Visit visit) {
    const std::vector<std::size_t>& broken = series.nonFiniteIndices();
    const MinMaxPyramid& extremes = series.extremes();
    const std::size_t end = window.last + 1;
    // The columns from the window's first point to its last: a stretch of a time
    // axis may cover few of the plot's.
    const int fromColumn = std::max(frame.clip.left, columnOf(g.x(window.first), frame.clip));
    const int toColumn = std::min(frame.clip.right, columnOf(g.x(window.last), frame.clip) + 1);
    std::size_t columnStart = firstAtOrAfter(g, window.first, end, fromColumn);

    for (int column = fromColumn; column < toColumn; ++column) {
        // Points columnStart..next-1 lie inside this column.
        const std::size_t next = firstAtOrAfter(g, columnStart, end, column + 1.0);
        const std::size_t inside = columnStart;
        columnStart = next;
        // The points whose segments can reach this column: the one before it, those
        // inside, and the one after it; split into runs at values that are not finite.
        const std::size_t low = inside > window.first ? inside - 1 : window.first;
        const std::size_t high = next <= window.last ? next : window.last;
        if (low >= high) {
            continue;  // a lone point with no segment, or nothing at all
        }
        auto breakAt = std::lower_bound(broken.begin(), broken.end(), low);
        std::size_t runStart = low;
        while (runStart < high) {
            std::size_t runEnd = high;  // inclusive
            if (breakAt != broken.end() && *breakAt <= high) {
                runEnd = *breakAt == runStart ? runStart : *breakAt - 1;
            }
            if (runEnd > runStart && g.finite(runStart)) {
                ColumnTrace trace;
                trace.column = column;
                if (runStart < inside) {  // a segment enters from the left edge
                    trace.enters = true;
                    trace.enterY = g.heightAfterStart(runStart, column);
                }
                const std::size_t firstInside = std::max(runStart, inside);
                const std::size_t lastInside = std::min(runEnd, next - 1);
                if (next > 0 && firstInside <= lastInside) {
                    const MinMaxPyramid::Extremes e =
                        extremes.over(series.values(), firstInside, lastInside);
                    trace.hasInside = true;
                    trace.insideLowestValueY = g.yOf(e.minimum);
                    trace.insideHighestValueY = g.yOf(e.maximum);
                }
                if (runEnd >= next && next > runStart) {  // one leaves by the right edge
                    trace.leaves = true;
                    trace.leaveY = g.heightAtEnd(next - 1, column + 1.0);
                }
                visit(trace);
            }
            if (breakAt != broken.end() && *breakAt <= high) {
                runStart = *breakAt + 1;
                ++breakAt;
            } else {
                runStart = high + 1;
            }
        }
    }
}

void columnByColumn(const ChartSeries& series, const CurveFrame& frame, const CurveGeometry& g,
                    PointWindow window, SpanSink& sink) {
    const Rgb colour = series.pointColour(window.first);
    traceColumns(series, frame, g, window, [&](const ColumnTrace& trace) {
        Heights h;
        if (trace.enters) {
            h.take(trace.enterY);
        }
        if (trace.hasInside) {
            h.take(trace.insideLowestValueY);
            h.take(trace.insideHighestValueY);
        }
        if (trace.leaves) {
            h.take(trace.leaveY);
        }
        sink.add(trace.column, h.highest, h.lowest, colour);
    });
}

}  // namespace

std::vector<CurveFrame> stretchFrames(const CurveFrame& frame) {
    if (frame.times == nullptr) {
        return {frame};
    }
    std::vector<CurveFrame> frames;
    for (const PointWindow& window : frame.times->windowsToDraw(frame.across.values())) {
        CurveFrame stretch = frame;
        stretch.window = window;
        frames.push_back(stretch);
    }
    return frames;
}

std::vector<PixelSpan> rasterizeDots(const ChartSeries& series, const CurveFrame& frame) {
    std::vector<PixelSpan> spans;
    const PointWindow window = frame.pointsToDraw(series.size());
    const CurveGeometry g(series, frame);
    SpanSink sink(frame.clip, spans);
    for (std::size_t i = window.first; !window.empty() && i <= window.last; ++i) {
        addLonePoint(series, g, i, frame.clip, sink);
    }
    return spans;
}

std::vector<PixelSpan> rasterizeEverySegment(const ChartSeries& series, const CurveFrame& frame) {
    return rasterizeWith(series, frame,
                         [&](const CurveGeometry& g, PointWindow window, SpanSink& sink) {
                             everySegment(series, frame, g, window, sink);
                         });
}

std::vector<PixelSpan> rasterizeByColumn(const ChartSeries& series, const CurveFrame& frame) {
    return rasterizeWith(series, frame,
                         [&](const CurveGeometry& g, PointWindow window, SpanSink& sink) {
                             columnByColumn(series, frame, g, window, sink);
                         });
}

void traceCurveByColumn(const ChartSeries& series, const CurveFrame& frame,
                        const std::function<void(const ColumnTrace&)>& visit) {
    const PointWindow window = frame.pointsToDraw(series.size());
    if (window.empty() || window.first == window.last) {
        return;
    }
    const CurveGeometry g(series, frame);
    traceColumns(series, frame, g, window, visit);
}

std::vector<PixelSpan> rasterizeCurve(const ChartSeries& series, const CurveFrame& frame) {
    return series.hasUniformColour() ? rasterizeByColumn(series, frame)
                                     : rasterizeEverySegment(series, frame);
}

std::vector<PixelSpan> sweepIntoDepth(const std::vector<PixelSpan>& spans, int nearDepth,
                                      int farDepth, Rgb colour) {
    std::vector<PixelSpan> swept;
    if (spans.empty() || farDepth < nearDepth) {
        return swept;
    }
    // The spans' rows grouped by column, in one pass over the few columns there are.
    const auto [lowest, highest] = std::minmax_element(
        spans.begin(), spans.end(),
        [](const PixelSpan& a, const PixelSpan& b) { return a.column < b.column; });
    const int firstColumn = lowest->column;
    const int columns = highest->column - firstColumn + 1;
    std::vector<std::size_t> columnStart(static_cast<std::size_t>(columns) + 1, 0);
    for (const PixelSpan& span : spans) {
        ++columnStart[static_cast<std::size_t>(span.column - firstColumn) + 1];
    }
    for (std::size_t i = 1; i < columnStart.size(); ++i) {
        columnStart[i] += columnStart[i - 1];
    }
    std::vector<std::pair<int, int>> rows(spans.size());
    std::vector<std::size_t> filled(columnStart.begin(), columnStart.end() - 1);
    for (const PixelSpan& span : spans) {
        rows[filled[static_cast<std::size_t>(span.column - firstColumn)]++] = {span.top,
                                                                               span.bottom};
    }
    // Each column of the band takes the columns that depth shifts onto it.
    std::vector<std::pair<int, int>> onColumn;
    for (int column = firstColumn + nearDepth; column < firstColumn + columns + farDepth;
         ++column) {
        onColumn.clear();
        for (int z = nearDepth; z <= farDepth; ++z) {
            const int source = column - z - firstColumn;
            if (source < 0 || source >= columns) {
                continue;
            }
            const auto s = static_cast<std::size_t>(source);
            for (std::size_t i = columnStart[s]; i < columnStart[s + 1]; ++i) {
                onColumn.emplace_back(rows[i].first - z, rows[i].second - z);
            }
        }
        std::sort(onColumn.begin(), onColumn.end());
        for (const auto& [top, bottom] : onColumn) {
            if (!swept.empty() && swept.back().column == column && top <= swept.back().bottom + 1) {
                swept.back().bottom = std::max(swept.back().bottom, bottom);
            } else {
                swept.push_back(PixelSpan{column, top, bottom, colour});
            }
        }
    }
    return swept;
}

}  // namespace chart
