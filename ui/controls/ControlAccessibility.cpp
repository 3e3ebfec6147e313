/*
 * Registers one accessibility factory that describes gauges as progress bars reading their range
 * and percentage, and pick list edits as combo boxes whose value is their text. Every other object
 * gets nullptr, so Qt uses its own description.
 */
#include "ui/controls/ControlAccessibility.h"

#include <QAccessibleWidget>

#include "ui/controls/Gauge.h"
#include "ui/controls/PickListEdit.h"

namespace controls {
namespace {

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge)
        : QAccessibleWidget(gauge, QAccessible::ProgressBar), gauge_(gauge) {}

    // Value-interface queries get this object, so assistive tools can read the minimum, maximum
    // and current value; other interfaces come from the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            // The same text the bar paints, for example "42%".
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

class PickListEditAccessible : public QAccessibleWidget {
public:
    explicit PickListEditAccessible(PickListEdit* edit)
        : QAccessibleWidget(edit, QAccessible::ComboBox), edit_(edit) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return edit_->Text();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    PickListEdit* edit_;
};

// The class-name argument is unused; qobject_cast alone picks the description.
QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* gauge = qobject_cast<Gauge*>(object)) {
        return new GaugeAccessible(gauge);
    }
    if (auto* edit = qobject_cast<PickListEdit*>(object)) {
        return new PickListEditAccessible(edit);
    }
    return nullptr;
}

}  // namespace

void installControlAccessibility() {
    // A function-local static installs the factory once, so every gauge constructor can call this
    // without registering it again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

}  // namespace controls
