/*
 * Exposes a PickListEdit to assistive technology as a combo box. Its value text is the field's
 * current text, and all other texts come from the widget, including the name set with
 * setAccessibleNames. The factory builds this interface only for PickListEdit objects and returns
 * null for others.
 */
#include "ui/controls/PickListEditAccessible.h"

#include <QAccessibleWidget>

#include "ui/controls/PickListEdit.h"

namespace controls {
namespace {

class PickListEditAccessible : public QAccessibleWidget {
public:
    explicit PickListEditAccessible(PickListEdit* edit)
        : QAccessibleWidget(edit, QAccessible::ComboBox), edit_(edit) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            // Only the value is taken from the field, so the name stays the one given rather than
            // the text.
            return edit_->Text();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    PickListEdit* edit_;
};

QAccessibleInterface* accessiblePickListEdit(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<PickListEdit*>(object)) {
        return new PickListEditAccessible(edit);
    }
    return nullptr;
}

}  // namespace

void installPickListEditAccessibility() {
    // The static is initialized once, so the factory is registered at most one time however often
    // this is called.
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePickListEdit);
        return true;
    }();
    (void)installed;
}

}  // namespace controls
