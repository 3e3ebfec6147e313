/*
 * Defines the per-day table's columns as one fixed list of headings, each paired with a function
 * that turns a DayRow into text using a DayTexts's store, limits and style. The list is built on
 * first use: the day, the readings and the coverage, then eight columns for each series of
 * BothSeries in turn, then the mean kinetic temperature. columnCount, heading, cell and
 * tabSeparated all index this same list, so the view and the copied text share one column order.
 */
#include "app/DayTexts.h"

#include <cmath>

#include "app/SeriesTexts.h"
#include "app/TextColumns.h"
#include "data/PointLabel.h"
#include "data/ReadingsCsv.h"

namespace app {
namespace {

const QString Dash = QStringLiteral("\u2013");

using Column = TextColumn<DayTexts, data::DayRow>;

QString number(const DayTexts& texts, double value) {
    // A NaN or infinite value shows as a dash; any other is formatted as the chart's value marks
    // are, with the style's separators.
    return std::isfinite(value)
               ? QString::fromStdString(chart::formatValue(value, texts.style.separators))
               : Dash;
}

// A reading's time of day; its day is the row's.
QString timeOf(const DayTexts& texts, const data::ExtremeReading& reading) {
    // A slot of 0 is taken as no reading and shows a dash.
    if (reading.slot == 0) {
        return Dash;
    }
    // The spreadsheet style keeps the full date and time. Otherwise only the bracketed time of the
    // label is kept, so "dd.mm.yyyy [hh:mm:ss]" becomes "[hh:mm:ss]".
    if (texts.style.dates == DateStyle::Spreadsheet) {
        return dateText(texts.store, reading.slot, texts.style);
    }
    const QString label = dateText(texts.store, reading.slot, texts.style);
    return label.mid(label.indexOf('['));
}

QString dayText(const DayTexts& texts, std::int64_t day) {
    std::string text;
    if (texts.style.dates == DateStyle::Spreadsheet) {
        // The day is formatted at a time of 0.0, and only the text before the first blank, the
        // date, is kept; with no blank, find gives npos and the whole text stays. The ":" never
        // appears, as the time part is cut off.
        data::appendCsvDateTime(text, static_cast<double>(day), 0.0);
    } else {
        text = data::formatPointLabel(static_cast<double>(day), 0.0, ":");
    }
    return QString::fromStdString(text.substr(0, text.find(' ')));
}

std::vector<Column> seriesColumns(data::Series series) {
    // The index into DayTexts::limits: 0 for temperature and 1 for any other series, matching that
    // array's temperature-then-humidity order.
    const int index = series == data::Series::Temperature ? 0 : 1;
    const QString name = seriesName(series);
    const QString unit = QStringLiteral(" (%1)").arg(seriesUnit(series));
    // of selects this series' part of a row, so each column function below serves both series.
    auto of = [series](const data::DayRow& row) -> const data::DaySeries& {
        return row.of(series);
    };
    auto beyond = [index](const DayTexts& t, bool high, std::int64_t seconds) {
        const data::Limits& limits = t.limits[index];
        // When that side's limit is not set, the duration, even zero, is replaced by a dash.
        return (high ? limits.high : limits.low) ? durationText(seconds) : Dash;
    };
    return {
        {name + QStringLiteral(" minimum") + unit,
         [of](const DayTexts& t, const data::DayRow& r) { return number(t, of(r).minimum.value); }},
        {name + QStringLiteral(" minimum at"),
         [of](const DayTexts& t, const data::DayRow& r) { return timeOf(t, of(r).minimum); }},
        {name + QStringLiteral(" maximum") + unit,
         [of](const DayTexts& t, const data::DayRow& r) { return number(t, of(r).maximum.value); }},
        {name + QStringLiteral(" maximum at"),
         [of](const DayTexts& t, const data::DayRow& r) { return timeOf(t, of(r).maximum); }},
        {name + QStringLiteral(" range") + unit,
         [of](const DayTexts& t, const data::DayRow& r) {
             // A day with no counted readings shows a dash instead of calling range().
             return of(r).counted > 0 ? number(t, of(r).range()) : Dash;
         }},
        {name + QStringLiteral(" mean over time") + unit,
         [of](const DayTexts& t, const data::DayRow& r) {
             return number(t, of(r).timeWeightedMean);
         }},
        {name + QStringLiteral(" above the high limit"),
         [of, beyond](const DayTexts& t, const data::DayRow& r) {
             return beyond(t, true, of(r).secondsAbove);
         }},
        {name + QStringLiteral(" below the low limit"),
         [of, beyond](const DayTexts& t, const data::DayRow& r) {
             return beyond(t, false, of(r).secondsBelow);
         }},
    };
}

const std::vector<Column>& columns() {
    // A function-local static is built exactly once, even if the first calls come from several
    // threads at the same time, and every later call returns it.
    static const std::vector<Column> all = [] {
        std::vector<Column> made{
            {QStringLiteral("Day"),
             [](const DayTexts& t, const data::DayRow& r) { return dayText(t, r.day); }},
            {QStringLiteral("Readings"),
             [](const DayTexts& t, const data::DayRow& r) {
                 return number(t, static_cast<double>(r.readings));
             }},
            {QStringLiteral("Covered"),
             [](const DayTexts& t, const data::DayRow& r) {
                 // coveredShare is a fraction, so a share of 0.5 is written as the value 50
                 // followed by " %".
                 return number(t, r.coveredShare() * 100.0) + QStringLiteral(" %");
             }},
        };
        for (const data::Series series : data::BothSeries) {
            // seriesColumns returns a fresh vector, so its columns can be moved out of it.
            for (Column& column : seriesColumns(series)) {
                made.push_back(std::move(column));
            }
        }
        // Mean kinetic temperature belongs to the day rather than to a series, so it comes after
        // all series' columns and uses the temperature unit.
        made.push_back({QStringLiteral("Mean kinetic temperature over time (%1)")
                            .arg(seriesUnit(data::Series::Temperature)),
                        [](const DayTexts& t, const data::DayRow& r) {
                            return number(t, r.meanKineticTemperature);
                        }});
        return made;
    }();
    return all;
}

}  // namespace

int DayTexts::columnCount() {
    return static_cast<int>(columns().size());
}

QString DayTexts::heading(int column) {
    // column must lie in 0 to columnCount() - 1; it is not checked.
    return columns()[static_cast<std::size_t>(column)].heading;
}

QString DayTexts::cell(const data::DayRow& row, int column) const {
    return columns()[static_cast<std::size_t>(column)].text(*this, row);
}

QStringList DayTexts::tabSeparated(const std::vector<data::DayRow>& rows) const {
    return tabSeparatedLines(columns(), *this, rows);
}

}  // namespace app
