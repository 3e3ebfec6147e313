#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/ChartModel.h"
#include "ui/chart/model/LegendLayout.h"
#include "ui/chart/model/ValueFormat.h"

class QPainter;

namespace chart {

struct ChartStyle {
    QFont font;
    QColor background;
    NumberSeparators separators;
    bool fillBackground = true;
    // The quick rules for curves and point labels; off, every segment is drawn and
    // every label measured, which tests compare them with.
    bool quickCurves = true;
    bool quickLabels = true;
    // Solid pixels written straight into the image where the painter allows it; off,
    // they are drawn through the painter, which tests compare with.
    bool writePixelsDirectly = true;
    // Marks that later marks cover entirely are not drawn; off, every mark is.
    bool skipHiddenMarks = true;
    // Curves as lines rather than pixels, for pictures that scale: SVG, PDF, a PNG
    // drawn larger than the screen.
    bool curvesAsLines = false;
};

// Where the parts of a chart lie for one size, and how its two drawn axes map
// values to pixels: point i at the centre of its column, the bottom axis's ends on
// the plot area's first and last columns, the value axis's ends on its last and
// first rows.
struct ChartGeometry {
    ChartLayout layout;
    LegendLayout legend;
    ScaleMap bottom;
    ScaleMap left;
    // The whole pixels the layout gives a line of text: the font's line height,
    // rounded up. The legend's entries and the gestures' reach follow it.
    int lineSlotPx = 0;
};

// Draws a chart model onto any paint device: the widget, an image, a printer page.
// Everything it draws is computed by the model's layout, scales and rules.
class ChartPainter {
public:
    ChartGeometry geometry(QSize size, const ChartModel& model, const ChartStyle& style) const;
    void paint(QPainter& painter, QSize size, const ChartModel& model,
               const ChartStyle& style) const;
    // The same with the geometry worked out before, for this size, model and style.
    void paint(QPainter& painter, const ChartGeometry& geometry, QSize size,
               const ChartModel& model, const ChartStyle& style) const;
};

}  // namespace chart
