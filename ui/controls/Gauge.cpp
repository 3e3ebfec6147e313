/*
 * Paints a framed progress bar from its GaugeRange and repaints at once whenever a setter reports
 * that the range changed.
 */
#include "ui/controls/Gauge.h"

#include <QPainter>

#include "ui/controls/ControlAccessibility.h"

namespace controls {

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    installControlAccessibility();
}

void Gauge::setMaxValue(std::int32_t value) {
    redrawNowIf(range_.setMaxValue(value));
}

void Gauge::setMinValue(std::int32_t value) {
    redrawNowIf(range_.setMinValue(value));
}

void Gauge::setProgress(std::int32_t value) {
    redrawNowIf(range_.setProgress(value));
}

// Unchanged values skip the synchronous paint.
void Gauge::redrawNowIf(bool changed) {
    if (changed) {
        repaint();
    }
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, Qt::white);
    // Integer math rounds down: 200 px inside at 33% fills 66 px.
    const int filledWidth = inside.width() * range_.percent() / 100;
    const QRect filled(inside.left(), inside.top(), filledWidth, inside.height());
    painter.fillRect(filled, BarColour);
    painter.setPen(Qt::black);
    painter.drawRect(frame);

    // The text reads black on white and white on the bar.
    const QString text = QString::number(range_.percent()) + QLatin1Char('%');
    // The text is drawn twice, in black clipped to the whole inside, then in white clipped to the
    // filled part, so each glyph splits at the bar's edge.
    painter.setClipRect(inside);
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.setClipRect(filled);
    painter.setPen(Qt::white);
    painter.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace controls
