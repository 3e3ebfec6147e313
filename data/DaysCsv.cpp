/*
 * Turns the day rows into CSV text. It writes a fixed header, then for each row the date, the
 * count of readings, the covered percentage, eight fields for temperature, eight for humidity and
 * the mean kinetic temperature, ending each line in CR LF. The saver passes the building to the
 * atomic writer as a callback, so the text is built inside its write.
 */
#include "data/DaysCsv.h"

#include "data/AtomicFileWriter.h"
#include "data/ReadingsCsv.h"

namespace data {
namespace {

// Writes the date and time of midnight of that day, then keeps only the text before the first
// space, which is the date alone.
void appendDate(std::string& out, std::int64_t day) {
    std::string dateAndTime;
    appendCsvDateTime(dateAndTime, static_cast<double>(day), 0.0);
    out += dateAndTime.substr(0, dateAndTime.find(' '));
}

void appendReadingTime(std::string& out, const MeasurementStore& store,
                       const ExtremeReading& reading) {
    // A slot of 0 is taken as no reading, so the field stays empty.
    if (reading.slot != 0) {
        appendCsvDateTime(out, store.Date(reading.slot), store.Time(reading.slot));
    }
}

void appendMinutes(std::string& out, std::int64_t seconds, bool limited) {
    // The field is empty when the series has no such limit. Otherwise the seconds are written as
    // minutes, so 90 seconds gives 1.5.
    if (limited) {
        appendCsvNumber(out, static_cast<double>(seconds) / 60.0);
    }
}

void appendSeries(std::string& out, const MeasurementStore& store, const DaySeries& series,
                  const Limits& limits) {
    const bool any = series.counted > 0;
    // Each field is written after its comma, so the series' first comma also ends the covered
    // share. The order of the fields must match the header's.
    auto field = [&out] { out += ','; };
    field();
    appendCsvNumber(out, series.minimum.value);
    field();
    appendReadingTime(out, store, series.minimum);
    field();
    appendCsvNumber(out, series.maximum.value);
    field();
    appendReadingTime(out, store, series.maximum);
    field();
    // The range is written only when the day had a finite reading of the series.
    if (any) {
        appendCsvNumber(out, series.range());
    }
    field();
    appendCsvNumber(out, series.timeWeightedMean);
    field();
    appendMinutes(out, series.secondsAbove, limits.high.has_value());
    field();
    appendMinutes(out, series.secondsBelow, limits.low.has_value());
}

}  // namespace

std::string daysCsv(const std::vector<DayRow>& rows, const MeasurementStore& store,
                    const std::array<Limits, 2>& limits) {
    std::string out =
        "Date,Readings,Covered (%),"
        "Temperature minimum (\u00b0C),Temperature minimum at,"
        "Temperature maximum (\u00b0C),Temperature maximum at,Temperature range (\u00b0C),"
        "Temperature mean over time (\u00b0C),"
        "Time above the high temperature limit (min),Time below the low temperature limit "
        "(min),"
        "Humidity minimum (%RH),Humidity minimum at,Humidity maximum (%RH),Humidity maximum at,"
        "Humidity range (%RH),Humidity mean over time (%RH),"
        "Time above the high humidity limit (min),Time below the low humidity limit (min),"
        "Mean kinetic temperature over time (\u00b0C)\r\n";
    for (const DayRow& row : rows) {
        appendDate(out, row.day);
        out += ',';
        out += std::to_string(row.readings);
        out += ',';
        appendCsvNumber(out, row.coveredShare() * 100.0);
        appendSeries(out, store, row.temperature, limits[0]);
        appendSeries(out, store, row.humidity, limits[1]);
        out += ',';
        appendCsvNumber(out, row.meanKineticTemperature);
        out += "\r\n";
    }
    return out;
}

void saveDaysCsv(const std::vector<DayRow>& rows, const MeasurementStore& store,
                 const std::array<Limits, 2>& limits, const std::string& path) {
    AtomicFileWriter::saveText(path, [&] { return daysCsv(rows, store, limits); });
}

}  // namespace data
