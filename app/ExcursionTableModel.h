#pragma once
// The excursions of a view as a table: a row per excursion, a column per quantity,
// each cell's text made when the view asks for it.

#include <QAbstractTableModel>
#include <vector>

#include "app/ExcursionTexts.h"
#include "data/ReadingSequence.h"

namespace app {

class ExcursionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The excursions to show, of positions of this sequence.
    void setRows(std::vector<data::ExcursionRow> rows, data::ReadingSequence sequence,
                 const StatisticsStyle& style);
    const std::vector<data::ExcursionRow>& rows() const { return rows_; }
    // The texts of the excursions, in the given style of dates.
    QStringList tabSeparated(DateStyle dates) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<data::ExcursionRow> rows_;
    data::ReadingSequence sequence_;
    StatisticsStyle style_;
};

}  // namespace app
