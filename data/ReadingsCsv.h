#pragma once
// The readings as comma-separated values (RFC 4180, UTF-8): one header line, then
// one line per record with its number in the file, its date and time, temperature,
// humidity and group. Numbers are written with a dot in the shortest text that reads
// back to the same double; an infinity as "inf" or "-inf", and a value that is not a
// number as an empty field.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/MeasurementStore.h"

namespace data {

inline constexpr std::string_view ReadingsCsvHeader =
    "Record,Date and time,Temperature (\u00b0C),Humidity (%RH),Group\r\n";

// A run of the readings a chart shows: positions first to last (both included, none
// when first > last) of a list of slots, or of all slots when there is no list.
struct ShownReadings {
    const MeasurementStore* store = nullptr;
    const std::vector<std::int32_t>* chosenSlots = nullptr;  // null: every record in file order
    std::size_t first = 1;
    std::size_t last = 0;

    std::size_t count() const { return first > last ? 0 : last - first + 1; }
    std::int32_t slotAt(std::size_t position) const {
        return chosenSlots ? (*chosenSlots)[position] : static_cast<std::int32_t>(position + 1);
    }
};

// The shortest text that reads back to the same double, with a dot; "inf" and "-inf"
// for the infinities, empty for a value that is not a number.
void appendCsvNumber(std::string& out, double value);

// "YYYY-MM-DD HH:MM:SS" of a date number and a time number, the same date and time
// the point labels show (a year below 1000 with leading zeros). Throws
// ConversionError when either cannot be converted.
void appendCsvDateTime(std::string& out, double dateNumber, double timeNumber);

// Called with the number of lines written so far; returns false to stop.
using WriteProgress = std::function<bool(std::size_t linesWritten)>;

// Writes the header, then the readings' lines in blocks of half a percent through
// `write`, asking `goOn` after each block; false when `goOn` stopped it. The lines
// are made on `workers` threads (all the useful ones when negative) a few blocks
// ahead of the writing; with none, on the calling thread. `write` and `goOn` are
// called on the calling thread only.
bool writeReadingsCsv(const ShownReadings& readings,
                      const std::function<void(std::string_view)>& write, const WriteProgress& goOn,
                      int workers = -1);

// Saves the readings as a CSV file through an AtomicFileWriter: the file appears
// whole, or, when writing fails (an IoError naming the file and the cause) or
// `goOn` stops it (false), not at all.
bool saveReadingsCsv(const ShownReadings& readings, const std::string& path,
                     const WriteProgress& goOn);

}  // namespace data
