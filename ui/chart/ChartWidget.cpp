/*
 * Keeps two things worked out from the model, the size and the style: the layout in geometry_ and
 * a full picture in picture_. forgetDerived drops both together whenever any of these may have
 * changed. Setters go through markForRepaint, which merges repeated requests through
 * repaintPending_ until paintEvent clears it. The mouse handlers run a small state machine in
 * drag_, with rightClick_ tracking whether a right press is still a click. paintEvent draws
 * straight from the model or, while an overlay shows, copies the kept picture and draws the
 * overlay on top.
 */
#include "ui/chart/ChartWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include "ui/chart/ChartAccessible.h"
#include "ui/chart/ChartOverlay.h"
#include "ui/chart/LineSeries.h"
#include "ui/chart/model/TimeAxisSwitch.h"

namespace chart {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Right presses are the widget's own: a click asks for the menu on release, a
    // drag scrolls, so no menu opens at the press.
    setContextMenuPolicy(Qt::PreventContextMenu);
    installChartAccessibility();
}

void ChartWidget::attachOverlay(const ChartOverlay* overlay) {
    // paintEvent chooses between the kept picture and direct painting by looking at overlay_, so
    // update makes the new overlay, or its absence, take effect.
    overlay_ = overlay;
    update();
}

void ChartWidget::announceChange() {
    emit descriptionChanged();
    // descriptionChanged is emitted every time; the accessibility notice is built only while some
    // assistive client is listening.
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
    // The model reports whether the value really changed, so setting the same value again keeps
    // geometry and picture and paints nothing.
    if (model_.setView3D(on)) {
        markForRepaint();
    }
}

void ChartWidget::setMaxPointsPerPage(int points) {
    if (model_.setMaxPointsPerPage(points)) {
        markForRepaint();
    }
}

void ChartWidget::setPointTimes(std::shared_ptr<const PointTimes> times) {
    if (switchBottomAxis(model_, std::move(times))) {
        markForRepaint();
    }
}

void ChartWidget::setAxes(const ChartAxes& axes) {
    ChartAxes& current = model_.axes();
    // Equal axes leave everything derived in place; only a real change drops the layout and asks
    // for a paint.
    if (!(current == axes)) {
        current = axes;
        markForRepaint();
    }
}

const ChartGeometry& ChartWidget::chartGeometry() const {
    // Worked out on first use after forgetDerived and kept in a mutable optional, so const callers
    // such as axisMaps share one layout until the next change.
    if (!geometry_) {
        geometry_ = painter_.geometry(size(), model_, style());
    }
    return *geometry_;
}

AxisMaps ChartWidget::axisMaps() const {
    const ChartGeometry& geometry = chartGeometry();
    const PixelRect& plot = geometry.layout.plotArea;
    const AxisRanges ranges = currentRanges(model_);
    // Bottom and left come from the geometry, while top and right are built here from the current
    // ranges. The half-pixel insets map range ends onto the centres of the edge pixels: with
    // plot.left 10 and plot.right 110, the top range spans x 10.5 to 109.5. The right axis runs
    // from bottom to top, so larger values get smaller y.
    return AxisMaps{geometry.bottom, geometry.left,
                    ScaleMap(ranges.top, plot.left + 0.5, plot.right - 0.5),
                    ScaleMap(ranges.right, plot.bottom - 0.5, plot.top + 0.5)};
}

void ChartWidget::zoomTo(const AxisRanges& targets) {
    emit chartChanged();
    // Each animation frame drops the derived state and repaints at once, so every step shows
    // without waiting for the event loop; chartChanged goes out first, announceChange once the
    // frames are done.
    zoomToTargets(model_, targets, ZoomAnimationFrames, [this] {
        forgetDerived();
        repaint();
    });
    announceChange();
}

// A zoom by a percentage ends with a repaint at once, where other zooms and undoing
// them leave the last repaint to the event loop: a zoom command is its own
// handler's last visible step.
void ChartWidget::ZoomPercent(double percent) {
    zoomTo(percentZoomTargets(currentRanges(model_), percent));
    forgetDerived();
    repaint();
}

void ChartWidget::undoZoom() {
    // Qualified so the model-level function is called, not this member recursively.
    chart::undoZoom(model_);
    markForRepaint();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    // The right press is recorded before the gesture check, so a right click where no scroll may
    // start can still ask for the menu.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        rightClick_ = true;
        rightPressAt_ = at;
    }
    const ChartGeometry& geometry = chartGeometry();
    // A second button pressed during a drag is ignored, so only one gesture runs at a time.
    if (drag_ != Drag::None || !pressStartsGesture(geometry.layout, geometry.legend.box,
                                                   geometry.lineSlotPx, at.x(), at.y())) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        drag_ = Drag::ZoomRectangle;
    } else if (event->button() == Qt::RightButton) {
        drag_ = Drag::Scroll;
    } else {
        return;
    }
    // Both start at the press, so the rectangle begins empty and the first scroll step is measured
    // from the press.
    dragStart_ = dragAt_ = at;
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Once the pointer leaves the drag distance the press is no longer a click for good; coming
    // back near it does not restore it.
    if (rightClick_ && !isNearRightPress(at)) {
        rightClick_ = false;
    }
    if (drag_ == Drag::ZoomRectangle) {
        dragAt_ = at;
        update();
    } else if (drag_ == Drag::Scroll) {
        if (rightClick_) {
            return;  // still a click; should it become a drag, it scrolls from the press
        }
        // Leaving the plot ends the scroll outright; returning to the plot does not resume it.
        if (!chartGeometry().layout.plotArea.contains(at.x(), at.y())) {
            endDrag();
            return;
        }
        // Each move scrolls only its own step from dragAt_. Since rightClick_ held the scroll
        // back, the first step measures from the press and covers the whole distance already
        // moved.
        scrollAxes(model_, axisMaps(), dragAt_.x(), dragAt_.y(), at.x(), at.y());
        dragAt_ = at;
        markForRepaint();
    }
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Read before endDrag resets drag_ to None.
    const Drag ended = drag_;
    endDrag();
    if (event->button() == Qt::RightButton) {
        // A click needs both: the pointer never left the drag distance, and the release is near
        // the press.
        const bool click = rightClick_ && isNearRightPress(event->position().toPoint());
        rightClick_ = false;
        if (click) {
            emit menuRequested(rightPressAt_);
        }
        return;
    }
    // endDrag has already run for any button, so releasing another button during a rectangle drag
    // drops the rectangle without zooming.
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

bool ChartWidget::isNearRightPress(QPoint at) const {
    // Manhattan distance, strictly less: with a drag distance of 10, a move of (6, 4) sums to 10
    // and already counts as a drag.
    return (at - rightPressAt_).manhattanLength() < QApplication::startDragDistance();
}

void ChartWidget::leaveEvent(QEvent*) {
    // Only a scroll ends here; a zoom rectangle carries on while the pointer is outside.
    if (drag_ == Drag::Scroll) {
        endDrag();
    }
}

void ChartWidget::changeEvent(QEvent* event) {
    // Fonts, colours and the locale's separators are part of the picture.
    forgetDerived();
    QWidget::changeEvent(event);
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    forgetDerived();
    QWidget::resizeEvent(event);
}

const QImage& ChartWidget::picture() {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels: 400×300 at ratio 1.5 gives 600×450.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Redrawn when the model or style changed, or when the size or ratio no longer match, as after
    // moving to a screen with another ratio.
    if (!pictureCurrent_ || picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        painter_.paint(painter, chartGeometry(), size(), model_, style());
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

void ChartWidget::centreBottomAxisOn(double value) {
    chart::centreBottomAxisOn(model_, value);
    markForRepaint();
}

void ChartWidget::markForRepaint() {
    forgetDerived();
    emit chartChanged();
    // chartChanged goes out on every call, but the accessibility notice and update go out only
    // once per paint.
    if (!repaintPending_) {
        repaintPending_ = true;
        announceChange();
        update();
    }
}

ChartStyle ChartWidget::style() const {
    ChartStyle style;
    style.font = font();
    // The chart's background takes the palette's Button colour.
    style.background = palette().color(QPalette::Button);
    const QLocale locale = this->locale();
    style.separators.grouping = locale.groupSeparator().toStdString();
    style.separators.decimal = locale.decimalPoint().toStdString();
    return style;
}

void ChartWidget::renderTo(QPainter& painter, QSize size) const {
    // Given a size rather than the kept geometry, so the layout is worked out for the target
    // surface, not the screen.
    painter_.paint(painter, size, model_, style());
}

void ChartWidget::renderScalable(QPainter& painter, QSize size) const {
    ChartStyle scalable = style();
    scalable.curvesAsLines = true;
    // Vector files name the font; they name the face the screen found, not the first
    // one asked for, which a reader may lack.
    scalable.font.setFamilies({QFontInfo(scalable.font).family()});
    painter_.paint(painter, size, model_, scalable);
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    if (printing_) {
        repaintPending_ = true;  // owed: painted when the printing ends
        return;
    }
    // Cleared before drawing, so the next markForRepaint after this paint announces and schedules
    // again.
    repaintPending_ = false;
    QPainter painter(this);
    if (overlay_ != nullptr && overlay_->showing()) {
        // The line moves by two columns at a time: they come from the kept picture.
        const QImage& chart = picture();
        const qreal ratio = chart.devicePixelRatio();
        // Only the damaged parts are copied. The source rectangle is scaled by the ratio because
        // the image is in device pixels: part (10, 0, 4, 300) at ratio 2 reads (20, 0, 8, 600).
        for (const QRect& part : event->region()) {
            painter.drawImage(part, chart,
                              QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
        }
        overlay_->paintOver(painter);
    } else {
        painter_.paint(painter, chartGeometry(), size(), model_, style());
    }
    // The rectangle is drawn last, over either path, and normalized so that dragging up or left
    // still gives a positive size.
    if (drag_ == Drag::ZoomRectangle) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragStart_, dragAt_).normalized());
    }
}

}  // namespace chart
