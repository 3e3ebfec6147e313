/*
 * Exposes a Gauge to assistive technology as a progress bar that also answers Qt's value
 * interface. Its minimum, maximum and current value come from the gauge's range, and its spoken
 * value is the percentage. The factory builds one of these only for Gauge objects and returns null
 * for any other object, so Qt falls back to its default interfaces.
 */
#include "ui/controls/GaugeAccessible.h"

#include <QAccessibleWidget>

#include "ui/controls/Gauge.h"

namespace controls {
namespace {

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge)
        : QAccessibleWidget(gauge, QAccessible::ProgressBar), gauge_(gauge) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // A screen reader asks for the value interface by type, and this object implements it
        // itself; every other interface type goes to the widget base.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            // A range whose percent() is 42 reads as "42%".
            return QString::number(gauge_->range().percent()) + QLatin1Char('%');
        }
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return gauge_->range().Progress(); }
    void setCurrentValue(const QVariant&) override {}  // the bar shows; nobody sets it
    QVariant maximumValue() const override { return gauge_->range().MaxValue(); }
    QVariant minimumValue() const override { return gauge_->range().MinValue(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    Gauge* gauge_;
};

QAccessibleInterface* accessibleGauge(const QString&, QObject* object) {
    if (auto* gauge = qobject_cast<Gauge*>(object)) {
        return new GaugeAccessible(gauge);
    }
    return nullptr;
}

}  // namespace

void installGaugeAccessibility() {
    // A function-local static is initialized once, even across threads, so later calls never
    // register the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleGauge);
        return true;
    }();
    (void)installed;
}

}  // namespace controls
