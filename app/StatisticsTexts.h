#pragma once
// The statistics in words: the scope, remarks on what the figures cover (a clock
// set back, a series with nothing to judge), and a table of quantities by series,
// numbers as the value marks write them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "data/MeasurementStore.h"
#include "data/ShownFigures.h"
#include "ui/chart/model/ValueFormat.h"

namespace app {

// How dates are written: as the chart labels them ("02.03.2026 [00:00:00]"), or as
// a spreadsheet reads them ("2026-03-02 00:00:00", as the CSV export writes them).
enum class DateStyle { Label, Spreadsheet };

struct StatisticsTable {
    struct Row {
        QString name;        // what the row gives, as the window shows it
        QString objectName;  // the row's part of its fields' object names
        QString temperature;
        QString humidity;
    };

    QString scope;
    QStringList remarks;
    std::vector<Row> rows;

    // Lines of the table, each field after a tab: a heading line and a line per row.
    QStringList tabSeparatedRows() const;
};

// "3 days 2 h 5 min", "50 min 10 s", "0 s": whole days, hours, minutes and seconds,
// leaving out the larger units that are zero and seconds that are zero.
QString durationText(std::int64_t seconds);

// The texts of everything said of a run of readings.
struct StatisticsStyle {
    chart::NumberSeparators separators;
    std::string timeSeparator = ":";
    DateStyle dates = DateStyle::Label;
};
StatisticsTable statisticsTable(const data::ShownFigures& figures,
                                const data::MeasurementStore& store, const StatisticsStyle& style);

// A series' limits in words: "2 to 8", "from 30", "up to 60", "none".
// With a unit, it follows the numbers; an alarm's delay is said after them (", for
// 15 min or more").
QString limitsText(const data::Limits& limits, const chart::NumberSeparators& separators,
                   const QString& unit = QString());

// "all groups", or "group 001".
QString groupWords(bool groupChosen, const std::string& groupText);

// The lines that head the statistics where they are copied or printed: the file,
// the group and the shown range, each field after a tab.
QStringList statisticsHeading(const QString& fileName, const QString& group,
                              const data::ShownFigures& figures,
                              const data::MeasurementStore& store, const StatisticsStyle& style);

// The date and time of a slot in the given style.
QString dateText(const data::MeasurementStore& store, std::int32_t slot,
                 const StatisticsStyle& style);

}  // namespace app
