#pragma once
// The chart as pictures for elsewhere: the clipboard, and PNG, SVG and PDF files.
// Every picture shows what the screen shows (marks, 3D, zoom, the curves' points)
// without the pointer's reading line and tooltip.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace chart {

class ChartWidget;

// The screen's pixels, at its device pixel ratio.
QImage screenPicture(ChartWidget& chart);

// A PNG of the chart drawn at twice the widget's size, curves as lines, so that it
// stays sharp in print.
QByteArray chartAsPng(const ChartWidget& chart);
// Vector pictures at the widget's size (one unit a pixel; a point in the PDF):
// curves as paths, texts as text, named after the title.
QByteArray chartAsSvg(const ChartWidget& chart, const QString& title);
QByteArray chartAsPdf(const ChartWidget& chart, const QString& title);

// How much larger than the widget the PNG is drawn.
inline constexpr int PngScale = 2;

}  // namespace chart
