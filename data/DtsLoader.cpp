/*
 * Loads a file of fixed-size records into a measurement store, reading up to 4096 records at a
 * time. It checks each record's date and time numbers, notes every change of group, and reports
 * progress when the schedule says a report is due. The count from wholeRecordCount is what
 * readDtsRecords is meant to be given.
 */
#include "data/DtsLoader.h"

#include <algorithm>
#include <limits>

#include "data/DateNumber.h"
#include "data/IoError.h"
#include "data/ProgressSchedule.h"

namespace data {
namespace {

constexpr std::size_t RecordsPerRead = 4096;

}  // namespace

std::int32_t wholeRecordCount(RecordSource& source) {
    // Integer division drops a trailing partial record.
    const std::uint64_t records = source.sizeBytes() / DtsRecordSize;
    // Slot 0 takes one place of the count as well.
    if (records >= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw IoError("File too large");
    }
    return static_cast<std::int32_t>(records);
}

LoadedFile readDtsRecords(RecordSource& source, std::int32_t recordCount,
                          const LoadProgress& progress) {
    LoadedFile file;
    file.store.reserve(static_cast<std::size_t>(recordCount));
    std::vector<unsigned char> buffer(RecordsPerRead * DtsRecordSize);

    std::uint8_t previousGroup = 0;
    std::int32_t recordsRead = 0;
    ProgressSchedule reports(recordCount);
    while (recordsRead < recordCount) {
        const std::size_t chunkRecords = std::min<std::size_t>(
            RecordsPerRead, static_cast<std::size_t>(recordCount - recordsRead));
        const std::size_t chunkBytes = chunkRecords * DtsRecordSize;
        // A source shorter than its counted records throws.
        if (source.read(buffer.data(), chunkBytes) != chunkBytes) {
            throw IoError::readBeyondEnd();
        }
        for (std::size_t i = 0; i < chunkRecords; ++i) {
            const DtsRecord record = decodeDtsRecord(buffer.data() + i * DtsRecordSize);
            // A record whose date or time cannot be converted stops the load with ConversionError.
            requireConvertibleDateNumber(record.Date);
            requireConvertibleDateNumber(record.Time);
            file.store.append(record);
            // The group starts at 0, so a first record of group 0 adds no change.
            if (record.Group != previousGroup) {
                previousGroup = record.Group;
                file.groupChanges.push_back(record.Group);
            }
            ++recordsRead;
            if (reports.due(recordsRead) && progress) {
                progress(recordsRead);
            }
        }
    }
    return file;
}

}  // namespace data
