#include "ui/chart/ChartWidget.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "ui/chart/LineSeries.h"

namespace chart {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    zoomToTargets(model_, targets, ZoomAnimationFrames, [this] { repaint(); });
}

void ChartWidget::ZoomPercent(double percent) {
    zoomTo(percentZoomTargets(currentRanges(model_), percent));
    repaint();
}

void ChartWidget::UndoZoom() {
    undoZoom(model_);
    markForRepaint();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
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
    if (drag_ == Drag::ZoomRectangle) {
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
            UndoZoom();
            break;
        case DragOutcome::Nothing:
            break;
    }
}

void ChartWidget::leaveEvent(QEvent*) {
    if (drag_ == Drag::Scroll) {
        endDrag();
    }
}

void ChartWidget::endDrag() {
    if (drag_ == Drag::ZoomRectangle) {
        update();  // takes the rectangle's outline away
    }
    drag_ = Drag::None;
}

void ChartWidget::markForRepaint() {
    if (!repaintPending_) {
        repaintPending_ = true;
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

void ChartWidget::paintEvent(QPaintEvent*) {
    if (printing_) {
        repaintPending_ = true;  // owed: painted when the printing ends
        return;
    }
    repaintPending_ = false;
    QPainter painter(this);
    renderTo(painter, size());
    if (drag_ == Drag::ZoomRectangle) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragStart_, dragAt_).normalized());
    }
}

}  // namespace chart
