#pragma once
// What the parts of the chart painter share while drawing one picture.

#include <QPainter>

#include "ui/chart/ChartPainter.h"
#include "ui/chart/PixelWriter.h"
#include "ui/chart/RgbColours.h"
#include "ui/chart/TextWidths.h"

namespace chart {

struct PaintContext {
    QPainter& painter;
    QSize size;  // the whole chart's
    const ChartModel& model;
    const ChartStyle& style;
    const ChartGeometry& geometry;
    const TextWidths& widths;
    PixelWriter& pixels;
    // The font's line height, not rounded: texts are placed in boxes this high, one
    // under the other (the title's lines).
    double textHeight;

    const ChartLayout& layout() const { return geometry.layout; }
    const PixelRect& plot() const { return geometry.layout.plotArea; }

    // One pixel, or a run of them, in a solid colour.
    void fillPixels(int left, int top, int width, int height, const QColor& colour) const {
        pixels.fill(left, top, width, height, colour);
    }
};

// The parts, in the order they are drawn.
void drawLegend(const PaintContext& context);
void drawTitle(const PaintContext& context);
void drawPlotFrame(const PaintContext& context);
void drawValueAxis(const PaintContext& context);
void drawBottomAxis(const PaintContext& context);
void drawAxisTitles(const PaintContext& context);
void drawSeries(const PaintContext& context, std::size_t seriesIndex);
// The limit lines, over the curves.
void drawLimitLines(const PaintContext& context);
// Where the bottom axis counts time: the gaps' bands behind the curves, the
// markers of steps back in front of them.
void drawGapBands(const PaintContext& context);
void drawStepBackMarkers(const PaintContext& context);
// A series' value marks, at the given depth in 3D.
void drawMarks(const PaintContext& context, const ChartSeries& series, int depth);

}  // namespace chart
