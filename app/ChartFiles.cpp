/*
 * Works out which picture format a save should use and produces the chart's bytes in that format.
 * chartFormatFor looks at the file name's extension first and falls back on the dialog's filter
 * index, whose order matches chartFileFilters. A caller shows those filters, reads back the chosen
 * index and the name, and passes the resulting format to chartFileBytes.
 */
#include "app/ChartFiles.h"

#include <QFileInfo>

#include "ui/chart/ChartPictures.h"
#include "ui/chart/ChartWidget.h"

namespace app {

QStringList chartFileFilters() {
    return {QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
            QStringLiteral("PDF document (*.pdf)")};
}

ChartFormat chartFormatFor(const QString& fileName, int chosenFilter) {
    // suffix() is what follows the last period, so "a.tar.PDF" gives "pdf", and a name without a
    // period gives an empty extension that falls through to the filter.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("png")) {
        return ChartFormat::Png;
    }
    if (extension == QLatin1String("svg")) {
        return ChartFormat::Svg;
    }
    if (extension == QLatin1String("pdf")) {
        return ChartFormat::Pdf;
    }
    // The filter decides only when no known extension was typed: index 1 gives SVG, 2 gives PDF,
    // and 0 or any other index, including -1, gives PNG.
    switch (chosenFilter) {
        case 1:
            return ChartFormat::Svg;
        case 2:
            return ChartFormat::Pdf;
        default:
            return ChartFormat::Png;
    }
}

QByteArray chartFileBytes(const chart::ChartWidget& chart, ChartFormat format,
                          const QString& title) {
    switch (format) {
        case ChartFormat::Svg:
            return chart::chartAsSvg(chart, title);
        case ChartFormat::Pdf:
            return chart::chartAsPdf(chart, title);
        case ChartFormat::Png:
            // PNG leaves the switch, so any value outside the enum also ends up as PNG, the one
            // format that takes no title.
            break;
    }
    return chart::chartAsPng(chart);
}

}  // namespace app
