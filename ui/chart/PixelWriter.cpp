#include "ui/chart/PixelWriter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "ui/chart/RgbColours.h"

namespace chart {
namespace {

bool isOpaque32BitFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

PixelWriter::PixelWriter(QPainter& painter, bool mayWriteDirectly) : painter_(painter) {
    QPaintEngine* engine = painter.paintEngine();
    // Texts from prepared glyphs only where they land pixel for pixel: a painter
    // that scales draws them from the font.
    drawsPixels_ = engine != nullptr && engine->type() == QPaintEngine::Raster &&
                   painter.deviceTransform().type() <= QTransform::TxTranslate;
    if (!mayWriteDirectly || engine == nullptr || engine->type() != QPaintEngine::Raster ||
        painter.hasClipping()) {
        return;
    }
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return;
    }
    auto* image = static_cast<QImage*>(device);
    const QTransform transform = painter.deviceTransform();
    if (!isOpaque32BitFormat(image->format()) || transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy())) {
        return;
    }
    // Only where the painter itself may draw: inside the image and, when painting a
    // window, inside the region being repainted.
    QRect writable = image->rect();
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty()) {
        if (systemClip.rectCount() != 1) {
            return;
        }
        writable &= systemClip.boundingRect();
    }
    image_ = image;
    offsetX_ = static_cast<int>(transform.dx());
    offsetY_ = static_cast<int>(transform.dy());
    writable_ = writable;
    writableLeft_ = writable.left();
    writableRight_ = writable.right() + 1;
    writableTop_ = writable.top();
    writableBottom_ = writable.bottom() + 1;
    // The painter writes into the same memory; a detaching bits() would not.
    bits_ = const_cast<uchar*>(image->constBits());
    stride_ = image->bytesPerLine();
}

void PixelWriter::fill(int left, int top, int width, int height, const QColor& colour) {
    if (width <= 0 || height <= 0) {
        return;
    }
    if (!image_) {
        painter_.fillRect(QRectF(left, top, width, height), colour);
        return;
    }
    const QRect target = QRect(left + offsetX_, top + offsetY_, width, height) & writable_;
    const QRgb pixel = colour.rgb() | 0xff000000u;
    // The painter writes into the same memory; a detaching bits() would not.
    uchar* const bits = const_cast<uchar*>(image_->constBits());
    const qsizetype stride = image_->bytesPerLine();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + target.left(), line + target.right() + 1, pixel);
    }
}

void PixelWriter::dottedColumn(int column, int top, int bottom, const QColor& colour) {
    dots(column, top, 0, 2, bottom < top ? 0 : (bottom - top) / 2 + 1, colour);
}

void PixelWriter::dottedRow(int row, int left, int right, const QColor& colour) {
    dots(left, row, 2, 0, right < left ? 0 : (right - left) / 2 + 1, colour);
}

void PixelWriter::dots(int x, int y, int stepX, int stepY, int count, const QColor& colour) {
    if (!image_) {
        std::vector<QRect> rects;
        rects.reserve(static_cast<std::size_t>(std::max(0, count)));
        for (int i = 0; i < count; ++i) {
            rects.emplace_back(x + i * stepX, y + i * stepY, 1, 1);
        }
        fillThroughPainter(rects, colour);
        return;
    }
    uchar* const bits = const_cast<uchar*>(image_->constBits());
    const QRgb pixel = colour.rgb() | 0xff000000u;
    for (int i = 0; i < count; ++i) {
        const QPoint at(x + i * stepX + offsetX_, y + i * stepY + offsetY_);
        if (writable_.contains(at)) {
            reinterpret_cast<QRgb*>(bits + at.y() * image_->bytesPerLine())[at.x()] = pixel;
        }
    }
}

void PixelWriter::fill(const std::vector<PixelSpan>& spans) {
    if (image_) {
        const bool oneColour = std::all_of(spans.begin(), spans.end(), [&](const PixelSpan& span) {
            return span.colour == spans.front().colour;
        });
        if (oneColour) {
            fillByRows(spans);
            return;
        }
        for (const PixelSpan& span : spans) {
            fill(span.column, span.top, 1, span.bottom - span.top + 1, toQColor(span.colour));
        }
        return;
    }
    std::vector<QRect> run;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const PixelSpan& span = spans[i];
        run.emplace_back(span.column, span.top, 1, span.bottom - span.top + 1);
        if (i + 1 == spans.size() || spans[i + 1].colour != span.colour) {
            fillThroughPainter(run, toQColor(span.colour));
            run.clear();
        }
    }
}

// Down a column each pixel lies a whole image row from the last, so that a tall band
// written column by column touches a new cache line at every pixel, and rows a power
// of two apart keep evicting each other. Rows are written whole instead: each row's
// run of neighbouring columns grows while the spans are read, and is written when it
// ends. Spans of one colour may come in any order and overlap.
void PixelWriter::fillByRows(const std::vector<PixelSpan>& spans) {
    if (spans.empty()) {
        return;
    }
    const Rgb colour = spans.front().colour;
    const QRgb pixel = toPixel(colour);
    const int firstRow = writable_.top();
    std::vector<int> runFrom(static_cast<std::size_t>(writable_.height()), 0);
    std::vector<int> runTo(runFrom.size(), 0);  // one past; equal to runFrom: no run
    uchar* const bits = const_cast<uchar*>(image_->constBits());
    const qsizetype stride = image_->bytesPerLine();
    auto write = [&](int y, int from, int to) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + from, line + to, pixel);
    };
    for (const PixelSpan& span : spans) {
        const int x = span.column + offsetX_;
        if (x < writable_.left() || x > writable_.right()) {
            continue;
        }
        const int top = std::max(span.top + offsetY_, writable_.top());
        const int bottom = std::min(span.bottom + offsetY_, writable_.bottom());
        for (int y = top; y <= bottom; ++y) {
            const auto row = static_cast<std::size_t>(y - firstRow);
            int& from = runFrom[row];
            int& to = runTo[row];
            if (to == x) {
                to = x + 1;
            } else if (x < from || x >= to) {
                if (to > from) {
                    write(y, from, to);
                }
                from = x;
                to = x + 1;
            }
        }
    }
    for (std::size_t row = 0; row < runFrom.size(); ++row) {
        if (runTo[row] > runFrom[row]) {
            write(firstRow + static_cast<int>(row), runFrom[row], runTo[row]);
        }
    }
}

void PixelWriter::blend(int left, int top, const QImage& image, const QRect& clip) {
    if (!image_) {
        painter_.save();
        painter_.setClipRect(clip, Qt::IntersectClip);
        painter_.drawImage(QPoint(left, top), image);
        painter_.restore();
        return;
    }
    const QRect target = QRect(left + offsetX_, top + offsetY_, image.width(), image.height()) &
                         clip.translated(offsetX_, offsetY_) & writable_;
    uchar* const bits = const_cast<uchar*>(image_->constBits());
    const qsizetype stride = image_->bytesPerLine();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        const auto* source =
            reinterpret_cast<const QRgb*>(image.constScanLine(y - top - offsetY_)) - left -
            offsetX_;
        for (int x = target.left(); x <= target.right(); ++x) {
            const QRgb over = source[x];
            const uint alpha = qAlpha(over);
            if (alpha == 0) {
                continue;
            }
            // Source over: the source plus what shows through it.
            line[x] = over + byteMultiplied(line[x], 255 - alpha);
        }
    }
}

void PixelWriter::fillThroughPainter(const std::vector<QRect>& rects, const QColor& colour) {
    QVector<QRectF> scaled;
    scaled.reserve(static_cast<qsizetype>(rects.size()));
    for (const QRect& rect : rects) {
        scaled.append(QRectF(rect));
    }
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawRects(scaled);
    painter_.restore();
}

}  // namespace chart
