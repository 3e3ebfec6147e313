#pragma once

#include <QComboBox>
#include <QKeySequence>
#include <QStringList>

#include "ui/controls/EntryListModel.h"

namespace controls {

// An editable field with a drop-down list of entries that behaves as the viewer's
// group selector needs, which a plain QComboBox does not:
// - changing the list (replaceEntries) never touches the field's text
//   and never signals;
// - textChangedByUser fires once per edit of the field by the user (typing,
//   deleting, cutting, pasting) and once per pick of a list entry with the mouse or
//   the keys, after the field shows the entry; never for the program's changes.
// The list keeps the order of appending, duplicates included, and shows eight rows.
// Its entries are made only when shown, so that a list of millions opens at once.
class PickListEdit : public QComboBox {
    Q_OBJECT
public:
    explicit PickListEdit(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    // Sets the field's text without signalling, for the initial text.
    void setText(const QString& text);

    // Lets a shortcut of the window work while the text field has the focus, where
    // the field would otherwise take the key for itself.
    void yieldShortcut(const QKeySequence& shortcut);

    // Names the selector for assistive technology, and its text field with it: a
    // screen reader reads the field as a control of its own.
    void setAccessibleNames(const QString& name);

    // Throws "Unable to insert a line" when the list cannot take them all; the list is
    // then left as it was.
    void replaceEntries(const QStringList& entries);
    // The same for `count` entries whose texts the function gives when asked.
    void replaceEntries(int count, EntryListModel::TextAt textAt);

signals:
    void textChangedByUser();

private:
    template <typename Change>
    void changeListKeepingText(Change change);
    void onEntryActivated(int index);

    EntryListModel* entries_;
    int pickedIndex_ = -1;
    QString noticedText_;
};

}  // namespace controls
