#pragma once
// Writes the CSV lines of the readings straight into a character buffer. Most of an
// export's time goes here, so the common cases take short cuts: a reading with at
// most two decimals (what loggers record) is written from its integer hundredths, and
// a date repeated from the previous line is copied. Every short cut writes exactly
// what the general form (std::to_chars, the calendar) writes.

#include <cstddef>
#include <cstdint>

#include "data/MeasurementStore.h"

namespace data {

// The longest line: a ten-digit record number, an eight-digit year, two 24-character
// numbers and a three-digit group, with room to spare.
inline constexpr std::size_t CsvLineRoom = 128;

// The shortest text that reads back to `value`, with a dot, as std::to_chars writes
// it; "inf" and "-inf" for the infinities (which pandas reads back as such), nothing
// for a value that is not a number. Returns the end of what was written;
// `out` must have room for 32 characters.
char* writeCsvNumber(char* out, double value);

// "YYYY-MM-DD HH:MM:SS" of a date number and a time number, the date part kept for
// the next call, which mostly has the same day.
class CsvDateTimeWriter {
public:
    // Returns the end of what was written. Throws ConversionError when either
    // number cannot be converted.
    char* write(char* out, double dateNumber, double timeNumber);

private:
    char* writeDate(char* out, double dateNumber);

    // The last date part, "YYYY-MM-DD ", and the number it was made from.
    char dateText_[24] = {};
    std::size_t dateLength_ = 0;
    double dateNumber_ = 0.0;
};

class CsvLineWriter {
public:
    explicit CsvLineWriter(const MeasurementStore& store) : store_(store) {}

    // One record's line, ending in CR LF; `out` must have CsvLineRoom characters of
    // room. Returns the end of what was written. Throws ConversionError when the
    // record's date or time cannot be converted.
    char* writeLine(char* out, std::int32_t slot);

private:
    const MeasurementStore& store_;
    CsvDateTimeWriter dateTime_;
};

}  // namespace data
