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

#include "data/ReadingSequence.h"

namespace data {

inline constexpr std::string_view ReadingsCsvHeader =
    "Record,Date and time,Temperature (\u00b0C),Humidity (%RH),Group\r\n";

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
// are made on `workers` threads (all the useful ones when negative; as many as can
// be had) a few blocks ahead of the writing; with none, on the calling thread.
// `write` and `goOn` are called on the calling thread only.
bool writeReadingsCsv(const ShownReadings& readings,
                      const std::function<void(std::string_view)>& write, const WriteProgress& goOn,
                      int workers = -1);

// Saves the readings as a CSV file through an AtomicFileWriter: the file appears
// whole, or, when writing fails (an IoError naming the file and the cause, running
// out of memory included) or `goOn` stops it (false), not at all.
bool saveReadingsCsv(const ShownReadings& readings, const std::string& path,
                     const WriteProgress& goOn);

}  // namespace data
