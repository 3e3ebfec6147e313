// Where the bottom axis counts time: the gaps in the recording as light hatched
// bands named by their length, and a small marker on the axis where the clock was
// set back (a new stretch of the curve starts there).
#include <QBrush>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/chart/PaintContext.h"
#include "ui/chart/model/DurationText.h"

namespace chart {
namespace {

const QColor BandColour(150, 150, 150);
const QColor BandTextColour(90, 90, 90);
const QColor NarrowBandColour(220, 220, 220);
const QColor StepBackColour(200, 90, 0);
constexpr double MinimumHatchedPx = 4.0;
constexpr int MarkerHalfWidthPx = 4;
constexpr int MarkerHeightPx = 6;

// A pixel position held within a little more than the plot.
double heldNear(double x, const PixelRect& plot) {
    return std::clamp(x, plot.left - 1.0, plot.right + 1.0);
}

}  // namespace

void drawGapBands(const PaintContext& context) {
    const PointTimes* times = context.model.pointTimes();
    if (times == nullptr) {
        return;
    }
    const ScaleMap& map = context.geometry.bottom;
    const PixelRect& plot = context.plot();
    QPainter& painter = context.painter;
    painter.save();
    int lastNarrowColumn = plot.left - 1;
    for (const std::size_t after : times->afterGaps()) {
        const double from =
            std::max(heldNear(map.toPixel(times->at(after - 1)), plot), 0.0 + plot.left);
        const double to = std::min(heldNear(map.toPixel(times->at(after)), plot), 0.0 + plot.right);
        if (!(to > from)) {
            continue;  // outside the plot, or a gap the clock also stepped back over
        }
        if (to - from < MinimumHatchedPx) {
            // Too narrow for a hatch (a few days in a century): a light column, once.
            const int column = static_cast<int>(std::floor((from + to) / 2));
            if (column != lastNarrowColumn && column >= plot.left && column < plot.right) {
                context.fillPixels(column, plot.top, 1, plot.height(), NarrowBandColour);
                lastNarrowColumn = column;
            }
            continue;
        }
        const QRectF band(from, plot.top, to - from, plot.height());
        painter.fillRect(band, QBrush(BandColour, Qt::BDiagPattern));
        const QString text = QStringLiteral("gap ") +
                             toQString(shortDuration(times->at(after) - times->at(after - 1)));
        const double width = context.widths.of(text.toStdString());
        if (band.width() >= width + 6) {
            painter.setPen(BandTextColour);
            painter.fillRect(QRectF(band.center().x() - width / 2 - 2, plot.top + 4, width + 4,
                                    context.textHeight),
                             Qt::white);
            painter.drawText(QRectF(band.left(), plot.top + 4, band.width(), context.textHeight),
                             Qt::AlignHCenter | Qt::AlignTop, text);
        }
    }
    painter.restore();
}

void drawStepBackMarkers(const PaintContext& context) {
    const PointTimes* times = context.model.pointTimes();
    if (times == nullptr) {
        return;
    }
    const ScaleMap& map = context.geometry.bottom;
    const PixelRect& plot = context.plot();
    QPainter& painter = context.painter;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(StepBackColour);
    // One marker a column: a clock that ran back thousands of times marks each
    // column once.
    std::vector<bool> marked(static_cast<std::size_t>(std::max(0, plot.width())), false);
    for (const std::size_t back : times->stepsBack()) {
        const double x = std::floor(map.toPixel(times->at(back))) + 0.5;
        if (!(x >= plot.left) || !(x < plot.right)) {
            continue;
        }
        const auto column = static_cast<std::size_t>(x - plot.left);
        if (marked[column]) {
            continue;
        }
        marked[column] = true;
        const double base = plot.bottom;
        painter.drawPolygon(
            QPolygonF({QPointF(x - MarkerHalfWidthPx, base), QPointF(x + MarkerHalfWidthPx, base),
                       QPointF(x, base - MarkerHeightPx)}));
    }
    painter.restore();
}

}  // namespace chart
