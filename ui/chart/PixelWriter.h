#pragma once

#include <QColor>
#include <QRect>
#include <vector>

#include "ui/chart/model/CurveRaster.h"

class QImage;
class QPainter;

namespace chart {

// Solid pixels: curve spans, one-pixel lines and dotted grid lines. On a screen or an
// image, where the painter draws unscaled into a 32-bit image, they are written
// straight into it, which costs a fraction of a painter call per span; on any other
// device (a printer page, a scaled painter) they go through the painter as small
// rectangles, so that they scale with everything else. Both give the same pixels.
class PixelWriter {
public:
    PixelWriter(QPainter& painter, bool mayWriteDirectly);

    void fill(int left, int top, int width, int height, const QColor& colour);
    // Every other pixel from the first one on.
    void dottedColumn(int column, int top, int bottom, const QColor& colour);
    void dottedRow(int row, int left, int right, const QColor& colour);
    // Spans of any colours, in order.
    void fill(const std::vector<PixelSpan>& spans);

private:
    // count pixels from (x, y) on, each step further.
    void dots(int x, int y, int stepX, int stepY, int count, const QColor& colour);
    void fillThroughPainter(const std::vector<QRect>& rects, const QColor& colour);

    QPainter& painter_;
    QImage* image_ = nullptr;
    int offsetX_ = 0;
    int offsetY_ = 0;
    QRect writable_;  // in the image's pixels
};

}  // namespace chart
