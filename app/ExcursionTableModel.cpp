/*
 * Serves a vector of excursion rows to Qt views as a flat table, one row per excursion and one
 * column per entry of ExcursionTexts' column table. setRows swaps the rows, the reading sequence
 * and the style together inside a model reset. data and tabSeparated then build a short-lived
 * ExcursionTexts from the stored sequence and style on each call and ask it for the text.
 * Headings, alignment and accessible text come from the same column table, so the table and the
 * copied text keep the same columns.
 */
#include "app/ExcursionTableModel.h"

namespace app {

void ExcursionTableModel::setRows(std::vector<data::ExcursionRow> rows,
                                  data::ReadingSequence sequence, const StatisticsStyle& style) {
    // The reset brackets the swap so that views drop every index into the old rows before the
    // vector is replaced.
    beginResetModel();
    rows_ = std::move(rows);
    sequence_ = std::move(sequence);
    style_ = style;
    endResetModel();
}

QStringList ExcursionTableModel::tabSeparated(DateStyle dates) const {
    // The date style is changed on a copy, so copying in another date style leaves the shown
    // table's style as it is.
    StatisticsStyle style = style_;
    style.dates = dates;
    return ExcursionTexts{sequence_, style}.tabSeparated(rows_);
}

int ExcursionTableModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has children, which keeps the model a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ExcursionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ExcursionTexts::columnCount();
}

QVariant ExcursionTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the end get nothing, which also covers an index kept from before a reset.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        // Columns 0 and 1 are the series and limit texts and read left-aligned; the numbers and
        // times after them align right.
        return index.column() <= 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    // The texts hold a reference to sequence_, which stays valid because they are used only inside
    // this call.
    const ExcursionTexts texts{sequence_, style_};
    const QString text = texts.cell(rows_[static_cast<std::size_t>(index.row())], index.column());
    // A screen reader hears the quantity with the value.
    return role == Qt::DisplayRole ? text : ExcursionTexts::heading(index.column()) + ": " + text;
}

QVariant ExcursionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and every other role keep Qt's default answer.
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return ExcursionTexts::heading(section);
}

}  // namespace app
