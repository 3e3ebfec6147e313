#pragma once
// The statistics window's texts: the scope in words, and a table of quantities by
// series with numbers as the value marks write them.

#include <QString>
#include <string>
#include <vector>

#include "data/Excursions.h"
#include "data/MeasurementStore.h"
#include "data/ReadingStatistics.h"
#include "ui/chart/model/ValueFormat.h"

namespace app {

struct StatisticsTable {
    struct Row {
        QString name;        // what the row gives, as the window shows it
        QString objectName;  // the row's part of its fields' object names
        QString temperature;
        QString humidity;
    };

    QString scope;
    std::vector<Row> rows;

    static const QString& temperatureHeading();
    static const QString& humidityHeading();
    // The scope, then a heading line and a line per row, each field after a tab.
    QString tabSeparated() const;
};

// "3 days 2 h 5 min", "50 min 10 s", "0 s": whole days, hours, minutes and seconds,
// leaving out the larger units that are zero and seconds that are zero.
QString durationText(std::int64_t seconds);

// A series' limits and, when it has any, its excursions over the shown readings.
struct SeriesExcursions {
    data::Limits limits;
    data::ExcursionStatistics excursions;
};

StatisticsTable statisticsTable(const data::ReadingStatistics& statistics,
                                const SeriesExcursions& temperature,
                                const SeriesExcursions& humidity,
                                const data::MeasurementStore& store,
                                const chart::NumberSeparators& separators,
                                const std::string& timeSeparator);

}  // namespace app
