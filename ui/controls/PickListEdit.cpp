/*
 * Builds an editable combo box over a lazily filled EntryListModel. Both the field's textEdited
 * signal and the box's activated signal lead to textChangedByUser. noticedText_ holds the text
 * last reported, so a repeated text is not reported again. The FieldEdit flag lets
 * onEntryActivated ignore the activation QComboBox raises when Enter or a focus change finishes an
 * edit. List changes go through changeListKeepingText, which swaps the model under signal blockers
 * and then puts the field's text, cursor and selection back.
 */
#include "ui/controls/PickListEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <stdexcept>

#include "ui/controls/ControlAccessibility.h"

namespace controls {
namespace {

// QComboBox matches the typed text against the list when editing finishes (Enter,
// or the focus leaving) and then reports an "activation" although the user picked
// nothing. This field lets the combo box tell those apart.
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // The flag is true only while the base handler runs for Enter, Return or focus-out, and it is
    // reset right after. It therefore means something only to code that those handlers reach
    // synchronously.
    bool finishingEdit() const { return finishingEdit_; }
    QList<QKeySequence> yielded;

protected:
    // A key the field would take as an editing key (Ctrl+E, end of line) but that is
    // yielded goes to the window's shortcut instead.
    bool event(QEvent* event) override {
        // Ignoring ShortcutOverride tells Qt that the field does not want the key, so the matching
        // window shortcut fires. Returning true stops the line edit from accepting it again.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (yielded.contains(QKeySequence(key->keyCombination()))) {
                event->ignore();
                return true;
            }
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool finishing = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        finishingEdit_ = finishing;
        QLineEdit::keyPressEvent(event);
        finishingEdit_ = false;
    }
    void focusOutEvent(QFocusEvent* event) override {
        finishingEdit_ = true;
        QLineEdit::focusOutEvent(event);
        finishingEdit_ = false;
    }

private:
    bool finishingEdit_ = false;
};

}  // namespace

PickListEdit::PickListEdit(QWidget* parent)
    : QComboBox(parent), entries_(new EntryListModel(this)) {
    installControlAccessibility();
    setModel(entries_);
    // Every row is one line of text: the list never measures its entries one by one.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setEditable(true);
    auto* field = new FieldEdit(this);
    setLineEdit(field);
    // NoInsert keeps Enter from adding the typed text to the list. With duplicates enabled,
    // identical entries stay as separate rows.
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    // The default completer of an editable box would complete from the list, which forces it to
    // walk the lazily made entries.
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    setFocusPolicy(Qt::StrongFocus);

    // textEdited comes only from the user's edits and never from setText, so this is where typing
    // is reported.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
        noticedText_ = text;
        emit textChangedByUser();
    });
    connect(this, &QComboBox::activated, this, &PickListEdit::onEntryActivated);
}

void PickListEdit::yieldShortcut(const QKeySequence& shortcut) {
    static_cast<FieldEdit*>(lineEdit())->yielded.append(shortcut);
}

void PickListEdit::setAccessibleNames(const QString& name) {
    setAccessibleName(name);
    lineEdit()->setAccessibleName(name);
}

void PickListEdit::onEntryActivated(int index) {
    const auto* field = static_cast<const FieldEdit*>(lineEdit());
    // Here is an example. The user types "abc", which matches entry 5, and presses Enter.
    // finishingEdit() is true, so anotherEntry is false, and currentText() still equals
    // noticedText_, so nothing is emitted. Now suppose the user reselects entry 3 with the mouse
    // after editing the text. anotherEntry is false, but the text differs, so the signal fires.
    const bool anotherEntry = index != pickedIndex_ && !field->finishingEdit();
    pickedIndex_ = index;
    if (anotherEntry || currentText() != noticedText_) {
        noticedText_ = currentText();
        emit textChangedByUser();
    }
}

void PickListEdit::setText(const QString& text) {
    // The blocker keeps the box from emitting edit-text signals for the program's own change.
    // Updating noticedText_ keeps a later pick of the same text silent.
    const QSignalBlocker blocker(this);
    lineEdit()->setText(text);
    noticedText_ = text;
}

template <typename Change>
void PickListEdit::changeListKeepingText(Change change) {
    // The model change and setCurrentIndex(-1) both rewrite the field. So its text, cursor and
    // selection are captured first, and both the box and the field are blocked so no change signal
    // escapes.
    QLineEdit* field = lineEdit();
    const QString text = field->text();
    const int cursor = field->cursorPosition();
    const int selectionStart = field->selectionStart();
    const int selectionLength = field->selectedText().size();
    {
        const QSignalBlocker blocker(this);
        const QSignalBlocker fieldBlocker(field);
        change();
        setCurrentIndex(-1);
        field->setText(text);
    }
    // selectionStart() is -1 when nothing is selected, and only the cursor is restored then.
    if (selectionStart >= 0) {
        field->setSelection(selectionStart, selectionLength);
    } else {
        field->setCursorPosition(cursor);
    }
    // Forgetting the picked row means the next activation of any row counts as another entry.
    pickedIndex_ = -1;
}

void PickListEdit::replaceEntries(const QStringList& entries) {
    // The lambda holds its own copy of the list, so the model can still ask for texts long after
    // this call returns.
    replaceEntries(static_cast<int>(entries.size()),
                   [entries](int index) { return entries[index]; });
}

void PickListEdit::replaceEntries(int count, EntryListModel::TextAt textAt) {
    // The check runs before the model is touched, so a throw leaves the old entries and text in
    // place.
    if (count > maxCount()) {
        throw std::runtime_error("Unable to insert a line");
    }
    changeListKeepingText([&] { entries_->setEntries(count, std::move(textAt)); });
}

}  // namespace controls
