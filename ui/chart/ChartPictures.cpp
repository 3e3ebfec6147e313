#include "ui/chart/ChartPictures.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <new>
#include <stdexcept>

#include "ui/chart/ChartWidget.h"

namespace chart {
namespace {

QSize widgetSize(const ChartWidget& chart) {
    return QSize(std::max(1, chart.width()), std::max(1, chart.height()));
}

void requireActive(const QPainter& painter, const char* format) {
    if (!painter.isActive()) {
        throw std::runtime_error(std::string("The chart could not be drawn as ") + format);
    }
}

}  // namespace

QImage screenPicture(ChartWidget& chart) {
    return chart.picture();
}

QByteArray chartAsPng(const ChartWidget& chart) {
    const QSize size = widgetSize(chart);
    // Drawn straight in the format the file takes: a conversion afterwards would be
    // handed to Qt's thread pool and waited for, for good where no thread can start.
    QImage image(size * PngScale, QImage::Format_RGB32);
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    image.fill(Qt::black);  // what any part the chart leaves undrawn showed before
    {
        QPainter painter(&image);
        requireActive(painter, "PNG");
        painter.scale(PngScale, PngScale);
        chart.renderScalable(painter, size);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("The chart could not be encoded as PNG");
    }
    return bytes;
}

QByteArray chartAsSvg(const ChartWidget& chart, const QString& title) {
    const QSize size = widgetSize(chart);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    // One unit a pixel, so that the font's pixel size is its size in the drawing.
    svg.setResolution(96);
    {
        QPainter painter(&svg);
        requireActive(painter, "SVG");
        chart.renderScalable(painter, size);
    }
    return bytes;
}

QByteArray chartAsPdf(const ChartWidget& chart, const QString& title) {
    const QSize size = widgetSize(chart);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("DTS Viewer"));
        pdf.setPageSize(
            QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);  // one unit a point: the page is the widget's size
        QPainter painter(&pdf);
        requireActive(painter, "PDF");
        chart.renderScalable(painter, size);
    }
    return bytes;
}

}  // namespace chart
