#include "ui/chart/ChartWidget.h"

#include <QAccessible>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/chart/ChartAccessible.h"
#include "ui/chart/LineSeries.h"

namespace chart {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the pointer reads points with no button held
    installChartAccessibility();
}

void ChartWidget::announceChange() {
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

LineSeries* ChartWidget::addSeries(const QString& objectName, std::string title, Rgb colour,
                                   MarkStyle initialMarkStyle) {
    auto* handle =
        new LineSeries(this, model_.addSeries(std::move(title), colour, initialMarkStyle));
    handle->setObjectName(objectName);
    markForRepaint();
    return handle;
}

void ChartWidget::setTitleLines(std::vector<std::string> lines) {
    model_.setTitleLines(std::move(lines));
    markForRepaint();
}

void ChartWidget::setView3D(bool on) {
    if (model_.setView3D(on)) {
        markForRepaint();
    }
}

void ChartWidget::setMaxPointsPerPage(int points) {
    if (model_.setMaxPointsPerPage(points)) {
        markForRepaint();
    }
}

void ChartWidget::setAxes(const ChartAxes& axes) {
    ChartAxes& current = model_.axes();
    if (!(current == axes)) {
        current = axes;
        markForRepaint();
    }
}

ChartGeometry ChartWidget::chartGeometry() const {
    return painter_.geometry(size(), model_, style());
}

AxisMaps ChartWidget::axisMaps() const {
    const ChartGeometry geometry = chartGeometry();
    const PixelRect& plot = geometry.layout.plotArea;
    const AxisRanges ranges = currentRanges(model_);
    return AxisMaps{geometry.bottom, geometry.left,
                    ScaleMap(ranges.top, plot.left + 0.5, plot.right - 0.5),
                    ScaleMap(ranges.right, plot.bottom - 0.5, plot.top + 0.5)};
}

void ChartWidget::zoomTo(const AxisRanges& targets) {
    stopReading();
    zoomToTargets(model_, targets, ZoomAnimationFrames, [this] {
        forgetPicture();
        repaint();
    });
    announceChange();
}

void ChartWidget::ZoomPercent(double percent) {
    zoomTo(percentZoomTargets(currentRanges(model_), percent));
    forgetPicture();
    repaint();
}

void ChartWidget::undoZoom() {
    chart::undoZoom(model_);
    markForRepaint();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    stopReading();
    const QPoint at = event->position().toPoint();
    const ChartGeometry geometry = chartGeometry();
    if (drag_ != Drag::None || !pressStartsGesture(geometry.layout, geometry.legend.box,
                                                   geometry.lineHeightPx, at.x(), at.y())) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        drag_ = Drag::ZoomRectangle;
    } else if (event->button() == Qt::RightButton) {
        drag_ = Drag::Scroll;
    } else {
        return;
    }
    dragStart_ = dragAt_ = at;
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (drag_ == Drag::None && event->buttons() == Qt::NoButton) {
        readAt(at, event->globalPosition().toPoint());
    } else if (drag_ == Drag::ZoomRectangle) {
        dragAt_ = at;
        update();
    } else if (drag_ == Drag::Scroll) {
        if (!chartGeometry().layout.plotArea.contains(at.x(), at.y())) {
            endDrag();
            return;
        }
        scrollAxes(model_, axisMaps(), dragAt_.x(), dragAt_.y(), at.x(), at.y());
        dragAt_ = at;
        markForRepaint();
    }
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    const Drag ended = drag_;
    endDrag();
    if (ended != Drag::ZoomRectangle || event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    switch (leftDragOutcome(dragStart_.x(), dragStart_.y(), at.x(), at.y())) {
        case DragOutcome::ZoomIn:
            // Pixel centres, the way points are placed.
            zoomTo(rectangleZoomTargets(axisMaps(), dragStart_.x() + 0.5, dragStart_.y() + 0.5,
                                        at.x() + 0.5, at.y() + 0.5));
            markForRepaint();
            break;
        case DragOutcome::UndoZoom:
            undoZoom();
            break;
        case DragOutcome::Nothing:
            break;
    }
}

void ChartWidget::leaveEvent(QEvent*) {
    stopReading();
    if (drag_ == Drag::Scroll) {
        endDrag();
    }
}

void ChartWidget::changeEvent(QEvent* event) {
    // Fonts, colours and the locale's separators are part of the picture.
    forgetPicture();
    QWidget::changeEvent(event);
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    stopReading();
    forgetPicture();
    QWidget::resizeEvent(event);
}

void ChartWidget::readAt(QPoint at, QPoint globalAt) {
    const ChartGeometry geometry = chartGeometry();
    const std::optional<PointerReading> reading = readPointer(
        geometry.layout.plotArea, geometry.bottom, readablePoints(model_), at.x(), at.y());
    if (!reading) {
        stopReading();
        return;
    }
    if (!reading_ || reading_->column != reading->column) {
        if (reading_) {
            update(readingLineRect(reading_->column));
        }
        update(readingLineRect(reading->column));
    }
    reading_ = reading;
    QToolTip::showText(globalAt, readingText(), this);
}

void ChartWidget::stopReading() {
    if (!reading_) {
        return;
    }
    update(readingLineRect(reading_->column));
    reading_.reset();
    QToolTip::hideText();
}

QString ChartWidget::readingText() const {
    if (!reading_) {
        return QString();
    }
    QStringList lines;
    for (const std::string& line : readingLines(model_, reading_->index, style().separators)) {
        lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QRect ChartWidget::readingLineRect(int column) const {
    const PixelRect& plot = chartGeometry().layout.plotArea;
    return QRect(column, plot.top, 1, plot.height());
}

const QImage& ChartWidget::picture() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!pictureCurrent_ || picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        renderTo(painter, size());
        pictureCurrent_ = true;
    }
    return picture_;
}

void ChartWidget::endDrag() {
    if (drag_ == Drag::ZoomRectangle) {
        update();  // takes the rectangle's outline away
    }
    drag_ = Drag::None;
}

void ChartWidget::markForRepaint() {
    forgetPicture();
    // What the pointer read may have moved or gone; the next move reads again.
    stopReading();
    if (!repaintPending_) {
        repaintPending_ = true;
        announceChange();
        update();
    }
}

ChartStyle ChartWidget::style() const {
    ChartStyle style;
    style.font = font();
    style.background = palette().color(QPalette::Button);
    const QLocale locale = this->locale();
    style.separators.grouping = locale.groupSeparator().toStdString();
    style.separators.decimal = locale.decimalPoint().toStdString();
    return style;
}

void ChartWidget::renderTo(QPainter& painter, QSize size) const {
    painter_.paint(painter, size, model_, style());
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    if (printing_) {
        repaintPending_ = true;  // owed: painted when the printing ends
        return;
    }
    repaintPending_ = false;
    QPainter painter(this);
    if (reading_) {
        const QImage& chart = picture();
        const qreal ratio = chart.devicePixelRatio();
        for (const QRect& part : event->region()) {
            painter.drawImage(part, chart,
                              QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
        }
        painter.fillRect(readingLineRect(reading_->column), palette().color(QPalette::Text));
    } else {
        renderTo(painter, size());
    }
    if (drag_ == Drag::ZoomRectangle) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragStart_, dragAt_).normalized());
    }
}

}  // namespace chart
