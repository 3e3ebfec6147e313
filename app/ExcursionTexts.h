#pragma once
// The excursions in words, column by column, as the statistics window's
// "Excursions" page shows them and Copy puts them on the clipboard: numbers as the
// value marks write them, durations as the statistics give them.

#include <QString>
#include <QStringList>
#include <vector>

#include "app/StatisticsTexts.h"
#include "data/Excursions.h"
#include "data/ReadingSequence.h"

namespace app {

struct ExcursionTexts {
    const data::ReadingSequence& sequence;  // whose positions the rows give
    StatisticsStyle style;

    static int columnCount();
    static QString heading(int column);
    QString cell(const data::ExcursionRow& row, int column) const;
    // A heading line and a line per row, each field after a tab.
    QStringList tabSeparated(const std::vector<data::ExcursionRow>& rows) const;
};

}  // namespace app
