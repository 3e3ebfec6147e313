/*
 * Turns a run of shown readings into CSV text. Worker threads make the lines in blocks through
 * OrderedBlocks, and the calling thread passes each block to `write` and asks `goOn` after it.
 * Saving wraps this in an AtomicFileWriter that commits only when every block was written.
 */
#include "data/ReadingsCsv.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "data/AtomicFileWriter.h"
#include "data/CsvLineWriter.h"
#include "data/OrderedBlocks.h"

namespace data {

void appendCsvNumber(std::string& out, double value) {
    char text[CsvLineRoom];
    out.append(text, writeCsvNumber(text, value));
}

void appendCsvDateTime(std::string& out, double dateNumber, double timeNumber) {
    char text[CsvLineRoom];
    CsvDateTimeWriter writer;
    out.append(text, writer.write(text, dateNumber, timeNumber));
}

bool writeReadingsCsv(const ShownReadings& readings,
                      const std::function<void(std::string_view)>& write, const WriteProgress& goOn,
                      int workers) {
    write(ReadingsCsvHeader);
    const std::size_t count = readings.count();
    // An empty run writes the header alone, and goOn(0) gives the result.
    if (count == 0) {
        return goOn(0);
    }
    // One block for each half percent: progress is asked after each block is written.
    const std::size_t blockLines = std::max<std::size_t>(1, count / 200);
    // With 1001 readings, blockLines is 5 and blockCount is 201, the last block holding one line.
    const std::size_t blockCount = (count + blockLines - 1) / blockLines;
    // Each block's room allows CsvLineRoom per line.
    OrderedBlocks blocks(
        blockCount, blockLines * CsvLineRoom,
        workers < 0 ? OrderedBlocks::usefulWorkers() : static_cast<std::size_t>(workers),
        [&readings, blockLines, count](std::size_t index, char* out) {
            CsvLineWriter lines(readings.store());
            char* end = out;
            const std::size_t from = index * blockLines;
            const std::size_t to = std::min(count, from + blockLines);
            for (std::size_t position = from; position < to; ++position) {
                // Positions count from the run's start, so readings.first is added.
                end = lines.writeLine(end, readings.slotAt(readings.first + position));
            }
            return static_cast<std::size_t>(end - out);
        });
    for (std::size_t index = 0; index < blockCount; ++index) {
        write(blocks.next());
        // The short last block is capped at count.
        if (!goOn(std::min(count, (index + 1) * blockLines))) {
            return false;
        }
    }
    return true;
}

bool saveReadingsCsv(const ShownReadings& readings, const std::string& path,
                     const WriteProgress& goOn) {
    try {
        AtomicFileWriter file(path);
        if (!writeReadingsCsv(
                readings, [&file](std::string_view bytes) { file.write(bytes); }, goOn)) {
            return false;
        }
        // Returning before this leaves the file uncommitted.
        file.commit();
        return true;
    } catch (const std::bad_alloc&) {
        throw AtomicFileWriter::saveError(path, ENOMEM);
    }
}

}  // namespace data
