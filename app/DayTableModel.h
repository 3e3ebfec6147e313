#pragma once
// The table per day for a view: a row per day, a column per quantity, each cell's
// text made when the view asks for it, so that a table of seventy thousand days
// shows at once.

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "app/DayTexts.h"
#include "data/ReadingSequence.h"

namespace app {

class DayTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The days to show, of readings of this store, with these limits in force.
    void setDays(std::vector<data::DayRow> days, data::SharedStore store,
                 const std::array<data::Limits, 2>& limits, const StatisticsStyle& style);
    const std::vector<data::DayRow>& days() const { return days_; }
    // The texts of the days, in the given style of dates.
    QStringList tabSeparated(DateStyle dates) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<data::DayRow> days_;
    data::SharedStore store_;
    std::array<data::Limits, 2> limits_;
    StatisticsStyle style_;
};

}  // namespace app
