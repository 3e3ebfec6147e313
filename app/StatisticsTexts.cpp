#include "app/StatisticsTexts.h"

#include <QStringList>
#include <cmath>
#include <functional>

#include "data/DateNumber.h"
#include "data/PointLabel.h"

namespace app {
namespace {

QString number(double value, const chart::NumberSeparators& separators) {
    return std::isfinite(value) ? QString::fromStdString(chart::formatValue(value, separators))
                                : QStringLiteral("\u2013");
}

QString count(std::size_t value, const chart::NumberSeparators& separators) {
    return number(static_cast<double>(value), separators);
}

QString when(const data::ExtremeReading& extreme, const data::MeasurementStore& store,
             const std::string& timeSeparator) {
    if (extreme.slot == 0) {
        return QStringLiteral("\u2013");
    }
    return QString::fromStdString(data::PointLabel(store, extreme.slot, timeSeparator));
}

QString scopeText(const data::ReadingStatistics& statistics, const data::MeasurementStore& store,
                  const chart::NumberSeparators& separators, const std::string& timeSeparator) {
    if (statistics.readings == 0) {
        return QStringLiteral("No readings shown");
    }
    const QString first =
        QString::fromStdString(data::PointLabel(store, statistics.firstSlot, timeSeparator));
    const QString last =
        QString::fromStdString(data::PointLabel(store, statistics.lastSlot, timeSeparator));
    const std::int64_t seconds =
        data::secondsOfLabel(store.Date(statistics.lastSlot), store.Time(statistics.lastSlot)) -
        data::secondsOfLabel(store.Date(statistics.firstSlot), store.Time(statistics.firstSlot));
    return QStringLiteral("%1 %2 shown, %3 to %4, %5")
        .arg(count(statistics.readings, separators),
             statistics.readings == 1 ? QStringLiteral("reading") : QStringLiteral("readings"),
             first, last, durationText(seconds));
}

}  // namespace

const QString& StatisticsTable::temperatureHeading() {
    static const QString heading = QStringLiteral("Temperature (\u00b0C)");
    return heading;
}

const QString& StatisticsTable::humidityHeading() {
    static const QString heading = QStringLiteral("Humidity (%RH)");
    return heading;
}

QString StatisticsTable::tabSeparated() const {
    QStringList lines{scope,
                      QStringList{QString(), temperatureHeading(), humidityHeading()}.join('\t')};
    for (const Row& row : rows) {
        lines << QStringList{row.name, row.temperature, row.humidity}.join('\t');
    }
    return lines.join('\n') + '\n';
}

QString durationText(std::int64_t seconds) {
    const QString sign = seconds < 0 ? QStringLiteral("\u2212") : QString();
    std::uint64_t left =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    const std::uint64_t days = left / 86'400;
    const std::uint64_t hours = left / 3600 % 24;
    const std::uint64_t minutes = left / 60 % 60;
    left %= 60;
    QStringList words;
    if (days > 0) {
        words << QStringLiteral("%1 %2").arg(days).arg(days == 1 ? "day" : "days");
    }
    if (!words.isEmpty() || hours > 0) {
        words << QStringLiteral("%1 h").arg(hours);
    }
    if (!words.isEmpty() || minutes > 0) {
        words << QStringLiteral("%1 min").arg(minutes);
    }
    if (words.isEmpty() || left > 0) {
        words << QStringLiteral("%1 s").arg(left);
    }
    return sign + words.join(' ');
}

namespace {

QString limitsText(const data::Limits& limits, const chart::NumberSeparators& separators) {
    auto value = [&](double v) {
        return QString::fromStdString(chart::formatValue(v, separators));
    };
    if (limits.low && limits.high) {
        return QStringLiteral("%1 to %2").arg(value(*limits.low), value(*limits.high));
    }
    if (limits.low) {
        return QStringLiteral("from %1").arg(value(*limits.low));
    }
    if (limits.high) {
        return QStringLiteral("up to %1").arg(value(*limits.high));
    }
    return QStringLiteral("none");
}

// The rows of the excursions beyond each series' limits; a dash where a series has
// none.
std::vector<StatisticsTable::Row> excursionRows(const SeriesExcursions& temperature,
                                                const SeriesExcursions& humidity,
                                                const data::MeasurementStore& store,
                                                const chart::NumberSeparators& separators,
                                                const std::string& timeSeparator) {
    auto slotText = [](std::int32_t slot, const data::MeasurementStore& store,
                       const std::string& separator) {
        return slot == 0 ? QStringLiteral("\u2013")
                         : QString::fromStdString(data::PointLabel(store, slot, separator));
    };
    struct Quantity {
        const char* name;
        const char* objectName;
        std::function<QString(const data::ExcursionStatistics&)> text;
    };
    const Quantity quantities[] = {
        {"Excursions", "Excursions",
         [&](const data::ExcursionStatistics& e) { return count(e.count, separators); }},
        {"Time above the high limit", "TimeAbove",
         [](const data::ExcursionStatistics& e) { return durationText(e.secondsAbove); }},
        {"Time below the low limit", "TimeBelow",
         [](const data::ExcursionStatistics& e) { return durationText(e.secondsBelow); }},
        {"Longest excursion", "LongestExcursion",
         [](const data::ExcursionStatistics& e) {
             return e.count == 0 ? QStringLiteral("\u2013") : durationText(e.longestSeconds);
         }},
        {"Longest excursion starts", "LongestExcursionStart",
         [&](const data::ExcursionStatistics& e) {
             return slotText(e.longestStartSlot, store, timeSeparator);
         }},
        {"First excursion starts", "FirstExcursionStart",
         [&](const data::ExcursionStatistics& e) {
             return slotText(e.firstStartSlot, store, timeSeparator);
         }},
        {"Time within the limits", "TimeWithin",
         [&](const data::ExcursionStatistics& e) {
             return std::isfinite(e.shareWithin)
                        ? number(e.shareWithin * 100.0, separators) + QStringLiteral(" %")
                        : QStringLiteral("\u2013");
         }},
    };
    std::vector<StatisticsTable::Row> rows{{QStringLiteral("Limits"), QStringLiteral("Limits"),
                                            limitsText(temperature.limits, separators),
                                            limitsText(humidity.limits, separators)}};
    for (const Quantity& quantity : quantities) {
        auto cell = [&](const SeriesExcursions& series) {
            return series.limits.any() ? quantity.text(series.excursions)
                                       : QStringLiteral("\u2013");
        };
        rows.push_back({QString::fromLatin1(quantity.name),
                        QString::fromLatin1(quantity.objectName), cell(temperature),
                        cell(humidity)});
    }
    return rows;
}

}  // namespace

StatisticsTable statisticsTable(const data::ReadingStatistics& statistics,
                                const SeriesExcursions& temperature,
                                const SeriesExcursions& humidity,
                                const data::MeasurementStore& store,
                                const chart::NumberSeparators& separators,
                                const std::string& timeSeparator) {
    const data::SeriesStatistics& t = statistics.temperature;
    const data::SeriesStatistics& h = statistics.humidity;
    const data::SeriesStatistics& dew = statistics.dewPoint;
    auto value = [&](double v) { return number(v, separators); };
    auto at = [&](const data::ExtremeReading& e) { return when(e, store, timeSeparator); };
    const QString none;
    StatisticsTable table;
    table.scope = scopeText(statistics, store, separators, timeSeparator);
    table.rows = {
        {QStringLiteral("Readings counted"), QStringLiteral("Counted"),
         count(t.counted, separators), count(h.counted, separators)},
        {QStringLiteral("Readings not finite, left out"), QStringLiteral("NotFinite"),
         count(t.notFinite, separators), count(h.notFinite, separators)},
        {QStringLiteral("Minimum"), QStringLiteral("Minimum"), value(t.minimum.value),
         value(h.minimum.value)},
        {QStringLiteral("Minimum first at"), QStringLiteral("MinimumAt"), at(t.minimum),
         at(h.minimum)},
        {QStringLiteral("Maximum"), QStringLiteral("Maximum"), value(t.maximum.value),
         value(h.maximum.value)},
        {QStringLiteral("Maximum first at"), QStringLiteral("MaximumAt"), at(t.maximum),
         at(h.maximum)},
        {QStringLiteral("Mean"), QStringLiteral("Mean"), value(t.mean), value(h.mean)},
        {QStringLiteral("Standard deviation (n \u2212 1)"), QStringLiteral("StandardDeviation"),
         value(t.standardDeviation), value(h.standardDeviation)},
        {QStringLiteral("Mean kinetic temperature (\u00b0C)"),
         QStringLiteral("MeanKineticTemperature"), value(statistics.meanKineticTemperature), none},
        {QStringLiteral("Dew point minimum (\u00b0C)"), QStringLiteral("DewPointMinimum"), none,
         value(dew.minimum.value)},
        {QStringLiteral("Dew point minimum first at"), QStringLiteral("DewPointMinimumAt"), none,
         at(dew.minimum)},
        {QStringLiteral("Dew point maximum (\u00b0C)"), QStringLiteral("DewPointMaximum"), none,
         value(dew.maximum.value)},
        {QStringLiteral("Dew point maximum first at"), QStringLiteral("DewPointMaximumAt"), none,
         at(dew.maximum)},
        {QStringLiteral("Dew point mean (\u00b0C)"), QStringLiteral("DewPointMean"), none,
         value(dew.mean)},
    };
    for (StatisticsTable::Row& row :
         excursionRows(temperature, humidity, store, separators, timeSeparator)) {
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace app
