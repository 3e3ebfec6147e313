#pragma once
// Saving the chart as a picture file: which format a name asks for, and the bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace chart {
class ChartWidget;
}

namespace app {

enum class ChartFormat { Png, Svg, Pdf };

// The save dialog's file types, in the order of ChartFormat.
QStringList chartFileFilters();

// The format a file name's extension names (any case), else the chosen file type's.
ChartFormat chartFormatFor(const QString& fileName, int chosenFilter);

// The chart in that format; SVG and PDF carry the title.
QByteArray chartFileBytes(const chart::ChartWidget& chart, ChartFormat format,
                          const QString& title);

}  // namespace app
