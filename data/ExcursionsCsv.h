#pragma once
// The excursions of the shown readings as comma-separated values, by the readings'
// CSV rules (RFC 4180, UTF-8, CR LF; numbers in their shortest round-trip text with
// a dot): one line per excursion, dates and times as a spreadsheet reads them,
// durations in minutes, how far beyond over time in the series' unit times hours.

#include <string>
#include <vector>

#include "data/Excursions.h"
#include "data/ReadingSequence.h"

namespace data {

// The header line and every excursion's line; positions are the sequence's.
std::string excursionsCsv(const std::vector<ExcursionRow>& rows, const ReadingSequence& sequence);

// Saves them through an AtomicFileWriter: the file appears whole or not at all;
// throws IoError naming the file and the cause (running out of memory included).
void saveExcursionsCsv(const std::vector<ExcursionRow>& rows, const ReadingSequence& sequence,
                       const std::string& path);

}  // namespace data
