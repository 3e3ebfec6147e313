/*
 * Turns excursion rows into CSV text: a fixed header line, then one CR LF line per row giving the
 * series, side, limit and unit, start and end times looked up through the sequence, minutes, the
 * extreme and its time, and the beyond-hours. Saving hands the same text to an atomic writer.
 */
#include "data/ExcursionsCsv.h"

#include "data/AtomicFileWriter.h"
#include "data/ReadingsCsv.h"

namespace data {
namespace {

// Row positions are the sequence's, so each one is mapped to its store slot before the slot's date
// and time are read.
void appendTimeOf(std::string& out, const ReadingSequence& sequence, std::size_t position) {
    const std::int32_t slot = sequence.slotAt(position);
    appendCsvDateTime(out, sequence.store().Date(slot), sequence.store().Time(slot));
}

}  // namespace

std::string excursionsCsv(const std::vector<ExcursionRow>& rows, const ReadingSequence& sequence) {
    std::string out =
        "Series,Limit,Limit value,Unit,Start,End,Back within,Duration (min),Extreme,"
        "Extreme at,Beyond the limit over time (unit h)\r\n";
    for (const ExcursionRow& row : rows) {
        const bool temperature = row.series == Series::Temperature;
        out += temperature ? "Temperature," : "Humidity,";
        out += row.side == Beyond::Above ? "high," : "low,";
        appendCsvNumber(out, row.limit);
        out += temperature ? ",\u00b0C," : ",%RH,";
        appendTimeOf(out, sequence, row.start);
        out += ',';
        appendTimeOf(out, sequence, row.end);
        out += row.endsWithin ? ",yes," : ",no,";
        // Seconds become fractional minutes: 90 seconds is written as 1.5.
        appendCsvNumber(out, static_cast<double>(row.seconds) / 60.0);
        out += ',';
        appendCsvNumber(out, row.extreme);
        out += ',';
        appendTimeOf(out, sequence, row.extremeAt);
        out += ',';
        appendCsvNumber(out, row.beyondHours);
        out += "\r\n";
    }
    return out;
}

void saveExcursionsCsv(const std::vector<ExcursionRow>& rows, const ReadingSequence& sequence,
                       const std::string& path) {
    // The text is built inside the callback rather than beforehand, so a failure while building it
    // reaches the writer's error handling.
    AtomicFileWriter::saveText(path, [&] { return excursionsCsv(rows, sequence); });
}

}  // namespace data
