#pragma once
// The table per day as comma-separated values, by the readings' CSV rules (RFC 4180,
// UTF-8, CR LF; numbers in their shortest round-trip text with a dot, "inf" and
// "-inf" for infinities, an empty field for a value that is not a number): one line
// per day, dates and times as a spreadsheet reads them, durations in minutes. The
// time beyond a limit is empty where the series has no such limit.

#include <array>
#include <string>
#include <vector>

#include "data/DayTable.h"
#include "data/Excursions.h"
#include "data/MeasurementStore.h"

namespace data {

// The header line and every day's line; limits are the temperature's and the
// humidity's.
std::string daysCsv(const std::vector<DayRow>& rows, const MeasurementStore& store,
                    const std::array<Limits, 2>& limits);

// Saves them through an AtomicFileWriter: the file appears whole or not at all;
// throws IoError naming the file and the cause (running out of memory included).
void saveDaysCsv(const std::vector<DayRow>& rows, const MeasurementStore& store,
                 const std::array<Limits, 2>& limits, const std::string& path);

}  // namespace data
