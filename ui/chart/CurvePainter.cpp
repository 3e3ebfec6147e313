// The curves, as pixel spans from the model's rasterizer or, for pictures that
// scale, as lines; swept into depth in 3D, each followed by its series' value marks.
#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/CurvePath.h"
#include "ui/chart/model/CurveRaster.h"

namespace chart {
namespace {

// The depth a series' curve starts at in 3D: the first series stands at the back.
int nearDepthOf(const PaintContext& context, std::size_t seriesIndex) {
    const auto behind = static_cast<int>(context.model.seriesCount() - 1 - seriesIndex);
    return behind * context.layout().depthSlotPx;
}

QPointF shifted(const PathPoint& point, double depth) {
    return QPointF(point.x + depth, point.y - depth);
}

// The band a line sweeps when shifted back into depth, from nearDepth to farDepth:
// a parallelogram under each segment, all turning the same way, so that a fill by
// the non-zero rule covers their union.
void addSweptBand(QPainterPath& band, const std::vector<PathPoint>& points, double nearDepth,
                  double farDepth) {
    const double reach = farDepth - nearDepth;
    auto addQuad = [&](const PathPoint& a, const PathPoint& b) {
        const QPointF from = shifted(a, nearDepth);
        const QPointF to = shifted(b, nearDepth);
        const QPointF back(reach, -reach);
        // The sign of the cross product of the segment and the sweep.
        const double turn = (to.x() - from.x()) * back.y() - (to.y() - from.y()) * back.x();
        QPolygonF quad({from, to, to + back, from + back});
        if (turn < 0.0) {
            std::reverse(quad.begin(), quad.end());
        }
        band.addPolygon(quad);
        band.closeSubpath();
    };
    if (points.size() == 1) {
        addQuad(points.front(), points.front());
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        addQuad(points[i], points[i + 1]);
    }
}

void addLine(QPainterPath& path, const std::vector<PathPoint>& points, double depth) {
    path.moveTo(shifted(points.front(), depth));
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(shifted(points[i], depth));
    }
}

// Lines drawn into pixels, a few segments at a time: the rasterizer's time for a
// long line that folds back on itself grows far faster than its length. Vector files
// keep each line whole.
void drawInShortRuns(QPainter& painter, const QPainterPath& lines) {
    constexpr qsizetype RunSegments = 16;
    for (const QPolygonF& line : lines.toSubpathPolygons()) {
        for (qsizetype from = 0; from + 1 < line.size(); from += RunSegments) {
            const qsizetype points = std::min(RunSegments + 1, line.size() - from);
            painter.drawPolyline(line.constData() + from, static_cast<int>(points));
        }
    }
}

// A curve as lines one pixel wide and dots one pixel square, one path for each
// colour; in 3D also the band between the lines at the near and far depths, filled.
void drawCurveLines(const PaintContext& context, const ChartSeries& series, const CurveFrame& frame,
                    int nearDepth, int farDepth) {
    struct Paths {
        QPainterPath lines;
        QPainterPath band;
    };
    std::map<std::tuple<int, int, int>, Paths> byColour;
    const bool view3D = context.model.View3D();
    std::vector<CurvePolyline> polylines;
    const std::vector<CurveFrame> stretches = stretchFrames(frame);
    const bool dotsAlone = tooManyStretches(stretches, frame.clip);
    for (const CurveFrame& stretch : stretches) {
        if (dotsAlone) {
            for (const PixelSpan& dot : rasterizeDots(series, stretch)) {
                polylines.push_back(
                    CurvePolyline{dot.colour, {PathPoint{dot.column + 0.5, dot.top + 0.5}}});
            }
            continue;
        }
        std::vector<CurvePolyline> more = curvePolylines(series, stretch);
        std::move(more.begin(), more.end(), std::back_inserter(polylines));
    }
    for (const CurvePolyline& line : polylines) {
        Paths& paths = byColour[{line.colour.red, line.colour.green, line.colour.blue}];
        if (view3D) {
            paths.band.setFillRule(Qt::WindingFill);
            addSweptBand(paths.band, line.points, nearDepth, farDepth);
        }
        for (const int depth : {nearDepth, farDepth}) {
            if (line.points.size() == 1) {
                const QPointF dot = shifted(line.points.front(), depth);
                paths.band.addRect(QRectF(dot.x() - 0.5, dot.y() - 0.5, 1.0, 1.0));
            } else {
                addLine(paths.lines, line.points, depth);
            }
            if (!view3D) {
                break;
            }
        }
    }
    QPainter& painter = context.painter;
    const QPaintEngine* engine = painter.paintEngine();
    const bool rasterizes = engine != nullptr && engine->type() == QPaintEngine::Raster;
    painter.save();
    for (const auto& [rgb, paths] : byColour) {
        const QColor colour(std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(paths.band);
        painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        if (rasterizes) {
            drawInShortRuns(painter, paths.lines);
        } else {
            painter.drawPath(paths.lines);
        }
    }
    painter.restore();
}

}  // namespace

void drawSeries(const PaintContext& context, std::size_t seriesIndex) {
    const ChartSeries& series = context.model.series(seriesIndex);
    const CurveFrame frame{context.geometry.bottom, context.geometry.left, context.plot(),
                           context.model.pointTimes()};
    if (context.style.curvesAsLines) {
        const int depth = context.model.View3D() ? nearDepthOf(context, seriesIndex) : 0;
        const int far = depth + std::max(0, context.layout().depthSlotPx - 1);
        drawCurveLines(context, series, frame, depth, far);
        if (series.marks().Visible) {
            drawMarks(context, series, depth);
        }
        return;
    }
    std::vector<PixelSpan> spans;
    const std::vector<CurveFrame> stretches = stretchFrames(frame);
    const bool dotsAlone = tooManyStretches(stretches, frame.clip);
    for (const CurveFrame& stretch : stretches) {
        std::vector<PixelSpan> more = dotsAlone ? rasterizeDots(series, stretch)
                                      : context.style.quickCurves
                                          ? rasterizeCurve(series, stretch)
                                          : rasterizeEverySegment(series, stretch);
        spans.insert(spans.end(), more.begin(), more.end());
    }
    int depth = 0;
    if (context.model.View3D()) {
        depth = nearDepthOf(context, seriesIndex);
        const int far = depth + std::max(0, context.layout().depthSlotPx - 1);
        spans = sweepIntoDepth(spans, depth, far, series.colour());
    }
    context.pixels.fill(spans);
    if (series.marks().Visible) {
        drawMarks(context, series, depth);
    }
}

void drawLimitLines(const PaintContext& context) {
    const ChartModel& model = context.model;
    const PixelRect& plot = context.plot();
    QPainter& painter = context.painter;
    painter.save();
    for (std::size_t index = 0; index < model.seriesCount(); ++index) {
        const ChartSeries& series = model.series(index);
        QPen pen(toQColor(series.colour()), 1.0, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({6.0, 4.0});
        painter.setPen(pen);
        // In 3D a curve is a ribbon from its near depth to its far one; a reading on
        // the limit reaches up to the limit's row at the far depth, so the line is
        // drawn there and no reading on it rises above it.
        const int depth = model.View3D() ? nearDepthOf(context, index) +
                                               std::max(0, context.layout().depthSlotPx - 1)
                                         : 0;
        for (const double limit : series.limits()) {
            const double y = std::floor(context.geometry.left.toPixel(limit));
            if (!std::isfinite(limit) || y < plot.top || y >= plot.bottom) {
                continue;  // outside the value axis's range
            }
            const double row = y - depth + 0.5;
            painter.drawLine(QPointF(plot.left + depth, row), QPointF(plot.right + depth, row));
        }
    }
    painter.restore();
}

}  // namespace chart
