#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <vector>

#include "ui/chart/model/CurveRaster.h"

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
    // A black-on-transparent image (premultiplied) laid over what is there, its
    // top-left corner at (left, top), only inside the clip: blended as the painter
    // blends it.
    void blend(int left, int top, const QImage& image, const QRect& clip);
    // Columns from up to, not including, to of row y in one opaque colour; only where
    // pixels are written directly.
    void fillRun(int y, int from, int to, QRgb pixel) {
        if (from >= to) {
            return;
        }
        y += offsetY_;
        from = std::max(from + offsetX_, writableLeft_);
        to = std::min(to + offsetX_, writableRight_);
        if (y < writableTop_ || y >= writableBottom_ || from >= to) {
            return;
        }
        QRgb* line = lineAt(y);
        std::fill(line + from, line + to, pixel);
    }
    // Clips the run of columns from up to, not including, to of row y to where
    // pixels are written directly, and returns that row, indexed by the picture's
    // columns; null when nothing of the run is left.
    QRgb* clipRun(int y, int& from, int& to) const {
        y += offsetY_;
        from = std::max(from, writableLeft_ - offsetX_);
        to = std::min(to, writableRight_ - offsetX_);
        if (y < writableTop_ || y >= writableBottom_ || from >= to) {
            return nullptr;
        }
        return lineAt(y) + offsetX_;
    }
    // One premultiplied pixel over another, as blend() lays it.
    static QRgb over(QRgb under, QRgb above) {
        return above + byteMultiplied(under, 255 - qAlpha(above));
    }
    // Whether pixels are written straight into the image.
    bool writesDirectly() const { return image_ != nullptr; }
    // One premultiplied pixel over the one there, as blend() lays it; only where
    // pixels are written directly.
    void blendOver(int x, int y, QRgb over) {
        x += offsetX_;
        y += offsetY_;
        if (qAlpha(over) != 0 && x >= writableLeft_ && x < writableRight_ && y >= writableTop_ &&
            y < writableBottom_) {
            QRgb& pixel = lineAt(y)[x];
            pixel = over + byteMultiplied(pixel, 255 - qAlpha(over));
        }
    }
    // x * a / 255 for each byte of a pixel, rounded as the painter rounds it.
    static QRgb byteMultiplied(QRgb x, uint a) {
        uint t = (x & 0xff00ff) * a;
        t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
        t &= 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
        x &= 0xff00ff00;
        return x | t;
    }
    // Whether the picture is made of pixels (an image or a screen) drawn unscaled, not
    // a printer page, another vector device or a picture drawn larger.
    bool drawsPixels() const { return drawsPixels_; }

private:
    // count pixels from (x, y) on, each step further.
    void dots(int x, int y, int stepX, int stepY, int count, const QColor& colour);
    void fillThroughPainter(const std::vector<QRect>& rects, const QColor& colour);
    // Spans of one colour, straight into the image.
    void fillByRows(const std::vector<PixelSpan>& spans);

    QPainter& painter_;
    QImage* image_ = nullptr;
    int offsetX_ = 0;
    int offsetY_ = 0;
    QRect writable_;  // in the image's pixels
    // The same, kept apart for the pixel by pixel writes: rows and columns from the
    // first up to, not including, the last; and where the image's pixels start.
    int writableLeft_ = 0;
    int writableRight_ = 0;
    int writableTop_ = 0;
    int writableBottom_ = 0;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;

    QRgb* lineAt(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
    bool drawsPixels_ = false;
};

}  // namespace chart
