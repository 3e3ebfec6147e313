/*
 * Turns excursion rows into text through one static table of columns, each a heading and a
 * function from an ExcursionTexts and a row to a cell. columnCount, heading, cell and tabSeparated
 * all index that same table, so a column added there appears in the table model and in copied text
 * alike. Numbers are formatted with the style's separators, and positions are turned into dates
 * through the sequence's slots and its store.
 */
#include "app/ExcursionTexts.h"

#include <cmath>

#include "app/SeriesTexts.h"
#include "app/TextColumns.h"

namespace app {
namespace {

using Column = TextColumn<ExcursionTexts, data::ExcursionRow>;

QString number(const ExcursionTexts& texts, double value) {
    // A non-finite value, such as a NaN extreme, is written as a dash instead of a number.
    return std::isfinite(value)
               ? QString::fromStdString(chart::formatValue(value, texts.style.separators))
               : QStringLiteral("\u2013");
}

QString withUnit(const ExcursionTexts& texts, double value, data::Series series) {
    // The unit follows after a space even when the number is the dash.
    return number(texts, value) + QLatin1Char(' ') + seriesUnit(series);
}

QString timeAt(const ExcursionTexts& texts, std::size_t position) {
    // A row position is first mapped to its slot in the sequence, then written as a date from the
    // store in the style's date format.
    return dateText(texts.sequence.store(), texts.sequence.slotAt(position), texts.style);
}

const std::vector<Column>& columns() {
    using Texts = ExcursionTexts;
    using Row = data::ExcursionRow;
    // Built once on the first call and shared afterwards; the order of the entries is the column
    // order, and ExcursionTableModel left-aligns the first two.
    static const std::vector<Column> all{
        {QStringLiteral("Series"), [](const Texts&, const Row& r) { return seriesName(r.series); }},
        {QStringLiteral("Limit"),
         [](const Texts& t, const Row& r) {
             // Any side other than Above is written as below; for example, Above with a limit of
             // 30 gives "above 30" followed by the series unit.
             return (r.side == data::Beyond::Above ? QStringLiteral("above ")
                                                   : QStringLiteral("below ")) +
                    withUnit(t, r.limit, r.series);
         }},
        {QStringLiteral("Start"), [](const Texts& t, const Row& r) { return timeAt(t, r.start); }},
        {QStringLiteral("End"),
         [](const Texts& t, const Row& r) {
             // A run still beyond at the last shown reading ends there for this view.
             return timeAt(t, r.end) +
                    (r.endsWithin ? QString() : QStringLiteral(" (still beyond)"));
         }},
        {QStringLiteral("Duration"),
         [](const Texts&, const Row& r) { return durationText(r.seconds); }},
        {QStringLiteral("Extreme"),
         [](const Texts& t, const Row& r) { return withUnit(t, r.extreme, r.series); }},
        {QStringLiteral("Extreme at"),
         [](const Texts& t, const Row& r) { return timeAt(t, r.extremeAt); }},
        {QStringLiteral("Beyond the limit over time"),
         [](const Texts& t, const Row& r) {
             // The middle dot and h turn the unit into unit-hours, since beyondHours is the value
             // beyond the limit summed over time.
             return withUnit(t, r.beyondHours, r.series) + QStringLiteral("\u00b7h");
         }},
    };
    return all;
}

}  // namespace

int ExcursionTexts::columnCount() {
    // The cast gives Qt's int column count; the table has eight entries.
    return static_cast<int>(columns().size());
}

QString ExcursionTexts::heading(int column) {
    // No bounds check is made here, so the column must lie between 0 and columnCount() minus 1.
    return columns()[static_cast<std::size_t>(column)].heading;
}

QString ExcursionTexts::cell(const data::ExcursionRow& row, int column) const {
    // The same column range applies; the row's positions must belong to this texts' sequence.
    return columns()[static_cast<std::size_t>(column)].text(*this, row);
}

QStringList ExcursionTexts::tabSeparated(const std::vector<data::ExcursionRow>& rows) const {
    // It passes the same column table, so the copied headings and fields match the shown ones.
    return tabSeparatedLines(columns(), *this, rows);
}

}  // namespace app
