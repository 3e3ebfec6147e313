/*
 * Turns a document's figures into the texts of the statistics table: a scope line, remarks on
 * gaps, on time that runs backwards and on limits with nothing to judge, and named rows with one
 * cell per series. statisticsTable puts the reading rows first and the excursion rows after them,
 * and tabSeparatedRows writes a line of the two series' headings above them. Every number goes
 * through the style's separators and every moment through dateText, so one StatisticsStyle decides
 * how the whole block reads. Values that are not finite, and extreme or excursion moments at slot
 * 0, show as a dash.
 */
#include "app/StatisticsTexts.h"

#include <cmath>
#include <functional>

#include "app/SeriesTexts.h"
#include "data/PointLabel.h"
#include "data/ReadingsCsv.h"

namespace app {
namespace {

// The mark shown in a cell that has no value.
const QString Dash = QStringLiteral("\u2013");

QString number(double value, const chart::NumberSeparators& separators) {
    // Not-a-number and infinite values print as Dash, so a series without finite readings shows a
    // dash where a number would be.
    return std::isfinite(value) ? QString::fromStdString(chart::formatValue(value, separators))
                                : Dash;
}

QString count(std::size_t value, const chart::NumberSeparators& separators) {
    // Counts share the number formatting and its separators.
    return number(static_cast<double>(value), separators);
}

QString slotText(std::int32_t slot, const data::MeasurementStore& store,
                 const StatisticsStyle& style) {
    // Slot 0 is taken as no moment and shows as Dash.
    return slot == 0 ? Dash : dateText(store, slot, style);
}

QString scopeText(const data::ShownFigures& figures, const data::MeasurementStore& store,
                  const StatisticsStyle& style) {
    const data::ReadingStatistics& statistics = figures.statistics;
    // With nothing shown the scope is one fixed sentence, because its dates would need a reading's
    // slot.
    if (statistics.readings == 0) {
        return QStringLiteral("No readings shown");
    }
    // Gaps in the recording make the time covered shorter than the time spanned.
    const QString time = figures.gaps.count == 0 ? durationText(figures.elapsedSeconds)
                                                 : QStringLiteral("%1 spanned, %2 covered")
                                                       .arg(durationText(figures.elapsedSeconds),
                                                            durationText(figures.coveredSeconds));
    // The noun follows the count: 1 takes "reading", any other count "readings".
    return QStringLiteral("%1 %2 shown, %3 to %4, %5")
        .arg(count(statistics.readings, style.separators),
             statistics.readings == 1 ? QStringLiteral("reading") : QStringLiteral("readings"),
             dateText(store, statistics.firstSlot, style),
             dateText(store, statistics.lastSlot, style), time);
}

// The gaps in the recording, where nothing was measured.
QString gapsRemark(const data::ShownFigures& figures, const data::MeasurementStore& store,
                   const StatisticsStyle& style) {
    const data::Cadence& cadence = figures.cadence;
    const std::size_t gaps = figures.gaps.count;
    const QString longest = durationText(figures.gaps.longestSeconds);
    const QString after = dateText(store, figures.longestGapSlot, style);
    // The rule is worded from the cadence the figures report, so the remark names the threshold
    // and the usual step that were actually used.
    const QString rule =
        QStringLiteral(
            "steps longer than %1 and than three times the steps around them, "
            "where readings are usually %2 apart")
            .arg(durationText(cadence.gapThreshold), durationText(cadence.medianStep));
    // gapsRemark is called only when the count is above zero; one gap gets a singular sentence,
    // more get the count and the longest one.
    if (gaps == 1) {
        return QStringLiteral(
                   "One gap in the recording (%1): %2 after %3; time covered leaves "
                   "it out.")
            .arg(rule, longest, after);
    }
    return QStringLiteral(
               "%1 gaps in the recording (%2), the longest %3 after %4; time covered leaves "
               "them out.")
        .arg(count(gaps, style.separators), rule, longest, after);
}

// What the figures cover, where a reader might take them for more: time that ran
// backwards, and limits with no reading to judge.
QStringList remarksOf(const data::ShownFigures& figures, const data::MeasurementStore& store,
                      const StatisticsStyle& style) {
    QStringList remarks;
    if (figures.gaps.count > 0) {
        remarks << gapsRemark(figures, store, style);
    }
    const std::size_t steps = figures.backwardSteps.count;
    // A backward step is reported with the slot of the first one; steps back add no time to the
    // duration.
    if (steps == 1) {
        remarks << QStringLiteral("Time runs backwards once, at %1; a step back adds no time.")
                       .arg(dateText(store, figures.firstBackwardSlot, style));
    } else if (steps > 1) {
        remarks << QStringLiteral(
                       "Time runs backwards %1 times, first at %2; a step back adds "
                       "no time.")
                       .arg(count(steps, style.separators),
                            dateText(store, figures.firstBackwardSlot, style));
    }
    for (const data::Series series : data::BothSeries) {
        const data::LimitFigures& limits = figures.of(series);
        // Runs beyond the limits that are shorter than the limits' minimum duration are not
        // counted as excursions; this remark says how many were dropped.
        const std::size_t shorter = limits.excursions.shorterLeftOut;
        if (shorter > 0) {
            remarks << QStringLiteral("%1: %2 shorter than %3 left out, as the limits ask.")
                           .arg(seriesName(series),
                                shorter == 1 ? QStringLiteral("one run beyond the limits")
                                             : QStringLiteral("%1 runs beyond the limits")
                                                   .arg(count(shorter, style.separators)),
                                durationText(limits.limits.minimumSeconds));
        }
        // Only when readings were shown; with none, the scope line already says so.
        if (limits.limits.any() && figures.statistics.readings > 0 && !limits.judged) {
            remarks << QStringLiteral(
                           "%1: no finite reading shown, nothing to judge against "
                           "the limits.")
                           .arg(seriesName(series));
        }
    }
    return remarks;
}

using Row = StatisticsTable::Row;

// Each row holds a display name, a key name and one cell per series.
std::vector<Row> readingRows(const data::ReadingStatistics& statistics,
                             const data::MeasurementStore& store, const StatisticsStyle& style) {
    const data::SeriesStatistics& t = statistics.temperature;
    const data::SeriesStatistics& h = statistics.humidity;
    const data::SeriesStatistics& dew = statistics.dewPoint;
    auto value = [&](double v) { return number(v, style.separators); };
    auto at = [&](const data::ExtremeReading& e) { return slotText(e.slot, store, style); };
    // The dew point rows sit in the humidity column, because a dew point comes from humidity, but
    // the column heading gives %RH; so these rows name their own unit, the temperature one.
    auto dewName = [](const char* what) {
        return QStringLiteral("Dew point %1 (%2)").arg(QLatin1String(what), dewPointUnit());
    };
    // The empty cell of a row that belongs to one series only, as the mean kinetic temperature
    // rows in the temperature column or the dew point rows in the humidity column.
    const QString none;
    return {
        {QStringLiteral("Readings counted"), QStringLiteral("Counted"),
         count(t.counted, style.separators), count(h.counted, style.separators)},
        {QStringLiteral("Readings not finite, left out"), QStringLiteral("NotFinite"),
         count(t.notFinite, style.separators), count(h.notFinite, style.separators)},
        {QStringLiteral("Minimum"), QStringLiteral("Minimum"), value(t.minimum.value),
         value(h.minimum.value)},
        {QStringLiteral("Minimum first at"), QStringLiteral("MinimumAt"), at(t.minimum),
         at(h.minimum)},
        {QStringLiteral("Maximum"), QStringLiteral("Maximum"), value(t.maximum.value),
         value(h.maximum.value)},
        {QStringLiteral("Maximum first at"), QStringLiteral("MaximumAt"), at(t.maximum),
         at(h.maximum)},
        {QStringLiteral("Mean"), QStringLiteral("Mean"), value(t.mean), value(h.mean)},
        {QStringLiteral("Mean over time"), QStringLiteral("TimeWeightedMean"),
         value(t.timeWeightedMean), value(h.timeWeightedMean)},
        {QStringLiteral("Standard deviation (n \u2212 1)"), QStringLiteral("StandardDeviation"),
         value(t.standardDeviation), value(h.standardDeviation)},
        {QStringLiteral("Mean kinetic temperature (%1)").arg(dewPointUnit()),
         QStringLiteral("MeanKineticTemperature"), value(statistics.meanKineticTemperature), none},
        {QStringLiteral("Mean kinetic temperature over time (%1)").arg(dewPointUnit()),
         QStringLiteral("TimeWeightedMeanKineticTemperature"),
         value(statistics.timeWeightedMeanKineticTemperature), none},
        {dewName("minimum"), QStringLiteral("DewPointMinimum"), none, value(dew.minimum.value)},
        {QStringLiteral("Dew point minimum first at"), QStringLiteral("DewPointMinimumAt"), none,
         at(dew.minimum)},
        {dewName("maximum"), QStringLiteral("DewPointMaximum"), none, value(dew.maximum.value)},
        {QStringLiteral("Dew point maximum first at"), QStringLiteral("DewPointMaximumAt"), none,
         at(dew.maximum)},
        {dewName("mean"), QStringLiteral("DewPointMean"), none, value(dew.mean)},
    };
}

// The rows of the excursions beyond each series' limits; a dash where a series has
// none.
std::vector<Row> excursionRows(const data::ShownFigures& figures,
                               const data::MeasurementStore& store, const StatisticsStyle& style) {
    using Excursions = data::ExcursionStatistics;
    // One excursion quantity: its display name, its key name and how its cell is read off a
    // series' excursion figures.
    struct Quantity {
        const char* name;
        const char* objectName;
        std::function<QString(const Excursions&)> text;
    };
    // Each entry becomes one row, in this order, after the Limits row.
    const Quantity quantities[] = {
        {"Excursions", "Excursions",
         [&](const Excursions& e) { return count(e.count, style.separators); }},
        {"Time above the high limit", "TimeAbove",
         [](const Excursions& e) { return durationText(e.secondsAbove); }},
        {"Time below the low limit", "TimeBelow",
         [](const Excursions& e) { return durationText(e.secondsBelow); }},
        {"Longest excursion", "LongestExcursion",
         [](const Excursions& e) { return e.count == 0 ? Dash : durationText(e.longestSeconds); }},
        {"Longest excursion starts", "LongestExcursionStart",
         [&](const Excursions& e) { return slotText(e.longestStartSlot, store, style); }},
        {"First excursion starts", "FirstExcursionStart",
         [&](const Excursions& e) { return slotText(e.firstStartSlot, store, style); }},
        {"Time within the limits, of the time covered", "TimeWithin",
         [&](const Excursions& e) {
             // shareWithin is a fraction: 0.975 × 100 = 97.5 before formatting, followed by " %".
             // A share that is not finite shows as Dash.
             return std::isfinite(e.shareWithin)
                        ? number(e.shareWithin * 100.0, style.separators) + QStringLiteral(" %")
                        : Dash;
         }},
    };
    const data::LimitFigures& t = figures.of(data::Series::Temperature);
    const data::LimitFigures& h = figures.of(data::Series::Humidity);
    std::vector<Row> rows{{QStringLiteral("Limits"), QStringLiteral("Limits"),
                           limitsText(t.limits, style.separators),
                           limitsText(h.limits, style.separators)}};
    for (const Quantity& quantity : quantities) {
        auto cell = [&](const data::LimitFigures& series) {
            // A series with no limits gets Dash in every excursion row, so zero counts never
            // appear where nothing was judged.
            return series.limits.any() ? quantity.text(series.excursions) : Dash;
        };
        rows.push_back({QString::fromLatin1(quantity.name),
                        QString::fromLatin1(quantity.objectName), cell(t), cell(h)});
    }
    return rows;
}

}  // namespace

// The header line's empty first cell sits above the row names, so each later line lines up as
// name, temperature, humidity. Only the display name is written; the key name stays out.
QStringList StatisticsTable::tabSeparatedRows() const {
    QStringList lines{QStringList{QString(), seriesHeading(data::Series::Temperature),
                                  seriesHeading(data::Series::Humidity)}
                          .join('\t')};
    for (const Row& row : rows) {
        lines << QStringList{row.name, row.temperature, row.humidity}.join('\t');
    }
    return lines;
}

// Splits the magnitude into days, hours, minutes and seconds. Once a larger unit is written, each
// smaller unit is written too, even at zero, down to minutes; seconds appear only when nonzero or
// when nothing else was written. E.g. 90 061 gives "1 day 1 h 1 min 1 s", 3600 gives "1 h 0 min"
// and 0 gives "0 s".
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

// Low and high give "L to H"; one side alone gives "from L" or "up to H"; no limits give "none",
// with neither a unit nor a duration. E.g. both ends, a unit and a minimum of 300 seconds read "L
// to H unit, for 5 min or more".
QString limitsText(const data::Limits& limits, const chart::NumberSeparators& separators,
                   const QString& unit) {
    auto value = [&](double v) { return number(v, separators); };
    QString text = QStringLiteral("none");
    if (limits.low && limits.high) {
        text = QStringLiteral("%1 to %2").arg(value(*limits.low), value(*limits.high));
    } else if (limits.low) {
        text = QStringLiteral("from %1").arg(value(*limits.low));
    } else if (limits.high) {
        text = QStringLiteral("up to %1").arg(value(*limits.high));
    }
    if (limits.any() && !unit.isEmpty()) {
        text += QLatin1Char(' ') + unit;
    }
    if (limits.any() && limits.minimumSeconds > 0) {
        text += QStringLiteral(", for %1 or more").arg(durationText(limits.minimumSeconds));
    }
    return text;
}

// The spreadsheet style uses the CSV writer's date and time form; any other style uses the chart's
// point label with the style's time separator.
QString dateText(const data::MeasurementStore& store, std::int32_t slot,
                 const StatisticsStyle& style) {
    if (style.dates == DateStyle::Spreadsheet) {
        std::string text;
        data::appendCsvDateTime(text, store.Date(slot), store.Time(slot));
        return QString::fromStdString(text);
    }
    return QString::fromStdString(data::PointLabel(store, slot, style.timeSeparator));
}

StatisticsTable statisticsTable(const data::ShownFigures& figures,
                                const data::MeasurementStore& store, const StatisticsStyle& style) {
    StatisticsTable table;
    table.scope = scopeText(figures, store, style);
    table.remarks = remarksOf(figures, store, style);
    table.rows = readingRows(figures.statistics, store, style);
    // The excursion rows follow the reading rows, so the row order is the same for every file.
    for (Row& row : excursionRows(figures, store, style)) {
        table.rows.push_back(std::move(row));
    }
    return table;
}

QString groupWords(bool groupChosen, const std::string& groupText) {
    return groupChosen ? QStringLiteral("group %1").arg(QString::fromStdString(groupText))
                       : QStringLiteral("all groups");
}

// The File and Group lines are always written. The Shown line comes only when readings were shown,
// because its dates come from their slots.
QStringList statisticsHeading(const QString& fileName, const QString& group,
                              const data::ShownFigures& figures,
                              const data::MeasurementStore& store, const StatisticsStyle& style) {
    QStringList lines{QStringLiteral("File\t") + fileName, QStringLiteral("Group\t") + group};
    if (figures.statistics.readings > 0) {
        lines << QStringLiteral("Shown\t%1\t%2")
                     .arg(dateText(store, figures.statistics.firstSlot, style),
                          dateText(store, figures.statistics.lastSlot, style));
    }
    return lines;
}

}  // namespace app
