/*
 * Serves the per-day table to a Qt view. It holds the day rows, the store they refer to, both
 * limits and the text style, and asks a DayTexts for a cell's text only when the view requests it.
 * setDays replaces all of these inside one model reset. Until the first call there is no store, so
 * every cell, and the tab-separated text, is empty.
 */
#include "app/DayTableModel.h"

#include "app/SeriesTexts.h"

namespace app {

void DayTableModel::setDays(std::vector<data::DayRow> days, data::SharedStore store,
                            const std::array<data::Limits, 2>& limits,
                            const StatisticsStyle& style) {
    // Everything is replaced between the begin and end of the reset, so no view reads new days
    // against the old store.
    beginResetModel();
    days_ = std::move(days);
    store_ = std::move(store);
    limits_ = limits;
    style_ = style;
    endResetModel();
}

QStringList DayTableModel::tabSeparated(DateStyle dates) const {
    // Before any days are set there is nothing to write, not even a heading line.
    if (!store_) {
        return {};
    }
    // The style is copied, so the requested date style applies to this text only and the table
    // keeps its own.
    StatisticsStyle style = style_;
    style.dates = dates;
    return DayTexts{*store_, limits_, style}.tabSeparated(days_);
}

int DayTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(days_.size());
}

int DayTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DayTexts::columnCount();
}

QVariant DayTableModel::data(const QModelIndex& index, int role) const {
    // A row at or past the number of days gets no value instead of being read beyond the vector.
    if (!index.isValid() || !store_ || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        // The day column is aligned left and every number column right, all centred vertically.
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    // A DayTexts is built for each request; it refers to the store and copies the limits and the
    // style.
    const DayTexts texts{*store_, limits_, style_};
    const QString text = texts.cell(days_[static_cast<std::size_t>(index.row())], index.column());
    // A screen reader hears the quantity with the value.
    return role == Qt::DisplayRole ? text : DayTexts::heading(index.column()) + ": " + text;
}

QVariant DayTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Tooltips and accessible text keep the heading on one line.
    const QString heading = DayTexts::heading(section);
    if (role != Qt::DisplayRole) {
        return heading;
    }
    // The series' name on a line of its own keeps the columns narrow.
    QString shown = heading;
    for (const data::Series series : data::BothSeries) {
        const QString name = seriesName(series) + QLatin1Char(' ');
        if (shown.startsWith(name)) {
            // The blank after a matching series name becomes a line break, so "<series name>
            // minimum at" shows as the name with "minimum at" on the line below.
            shown.replace(name.size() - 1, 1, QLatin1Char('\n'));
        }
    }
    return shown;
}

}  // namespace app
