/*
 * Shows a reading of the point under the pointer. An event filter on the chart passes buttonless
 * moves to readAt, which updates the current reading, repaints only the reading line's old and new
 * columns and shows a tooltip. As the chart's overlay, the reader draws the one-pixel line in the
 * text colour over the kept picture. Presses, leaving, resizing and chartChanged all end the
 * reading through stop.
 */
#include "ui/chart/ChartReader.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include "ui/chart/ChartWidget.h"

namespace chart {

ChartReader::ChartReader(ChartWidget* chart) : QObject(chart), chart_(chart) {
    // Without mouse tracking, buttonless moves would not arrive, and no reading would be made.
    chart->setMouseTracking(true);  // moves with no button held come too
    chart->installEventFilter(this);
    connect(chart, &ChartWidget::chartChanged, this, &ChartReader::stop);
    chart->attachOverlay(this);
}

bool ChartReader::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            // Moves with any button held are ignored, and the last reading stays as it was.
            if (move->buttons() == Qt::NoButton) {
                readAt(move->position().toPoint(), move->globalPosition().toPoint());
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::Leave:
        case QEvent::Resize:
            stop();
            break;
        default:
            break;
    }
    return false;  // the chart sees every event too
}

void ChartReader::readAt(QPoint at, QPoint globalAt) {
    const ChartGeometry& geometry = chart_->chartGeometry();
    const std::optional<PointerReading> reading =
        readPointer(geometry.layout.plotArea, geometry.bottom, chart_->model().pointCount(), at.x(),
                    at.y(), chart_->model().pointTimes());
    if (!reading) {
        stop();
        return;
    }
    // Only the old and the new line columns are repainted, and only when the column changes. Moves
    // within one column repaint nothing.
    if (!reading_ || reading_->column != reading->column) {
        if (reading_) {
            chart_->update(lineRect(reading_->column));
        }
        chart_->update(lineRect(reading->column));
    }
    reading_ = reading;
    // The tooltip is shown on every move, even within the same column, so it follows the pointer.
    QToolTip::showText(globalAt, text(), chart_);
}

void ChartReader::stop() {
    if (!reading_) {
        return;
    }
    // The old line's rectangle is repainted before the reading is reset, because lineRect needs
    // its column.
    chart_->update(lineRect(reading_->column));
    reading_.reset();
    QToolTip::hideText();
}

QString ChartReader::text() const {
    if (!reading_) {
        return QString();
    }
    QStringList lines;
    for (const std::string& line :
         readingLines(chart_->model(), reading_->index, chart_->separators())) {
        lines << QString::fromStdString(line);
    }
    // Extra lines are added only when the model gives some, so an empty reading stays an empty
    // tooltip.
    if (moreLines_ && !lines.isEmpty()) {
        lines << moreLines_(reading_->index);
    }
    return lines.join(QLatin1Char('\n'));
}

void ChartReader::setMoreLines(std::function<QStringList(std::size_t index)> moreLines) {
    moreLines_ = std::move(moreLines);
}

void ChartReader::paintOver(QPainter& painter) const {
    if (reading_) {
        painter.fillRect(lineRect(reading_->column), chart_->palette().color(QPalette::Text));
    }
}

QRect ChartReader::lineRect(int column) const {
    const PixelRect& plot = chart_->chartGeometry().layout.plotArea;
    // The line is one column wide and spans the plot area's full height.
    return QRect(column, plot.top, 1, plot.height());
}

}  // namespace chart
