/*
 * Serves drop-down entries from a count and a text function, replaced together by setEntries.
 */
#include "ui/controls/EntryListModel.h"

namespace controls {

void EntryListModel::setEntries(int count, TextAt textAt) {
    // The reset brackets both assignments so that views drop their rows before the count and the
    // function change.
    beginResetModel();
    count_ = count;
    textAt_ = std::move(textAt);
    endResetModel();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_ ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    return textAt_(index.row());
}

}  // namespace controls
