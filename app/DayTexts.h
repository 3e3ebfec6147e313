#pragma once
// The table per day in words, column by column, as the statistics window's "Days"
// page shows it and Copy puts it on the clipboard: numbers as the value marks write
// them, durations as the statistics give them, a dash where there is no value.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "app/StatisticsTexts.h"
#include "data/DayTable.h"

namespace app {

struct DayTexts {
    const data::MeasurementStore& store;
    std::array<data::Limits, 2> limits;  // temperature's, humidity's
    StatisticsStyle style;

    static int columnCount();
    static QString heading(int column);
    QString cell(const data::DayRow& row, int column) const;
    // A heading line and a line per row, each field after a tab.
    QStringList tabSeparated(const std::vector<data::DayRow>& rows) const;
};

}  // namespace app
