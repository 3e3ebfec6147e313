#pragma once
// Writes a file so that it appears whole or not at all: the bytes go to a new
// temporary file in the target's folder, which is flushed to the disk and renamed
// over the target only when everything was written. Until then, and whenever
// anything fails, a file already at the target stays as it was, and the temporary
// file is removed.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "data/IoError.h"

namespace data {

class AtomicFileWriter {
public:
    // Creates the temporary file; throws IoError, naming the target and the cause,
    // when it cannot.
    explicit AtomicFileWriter(std::string targetPath);
    // Removes the temporary file unless it was committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Appends bytes; throws IoError when they cannot all be written (a full disk, a
    // file size limit).
    void write(std::string_view bytes);
    // Flushes the file, gives it the target's permissions and renames it over the
    // target; throws IoError when any step fails.
    void commit();

    // The message of a failure to save this file: `Cannot save "path": cause`.
    static IoError saveError(const std::string& targetPath, int errorNumber);

private:
    [[noreturn]] void fail(int errorNumber) const;
    void discard() noexcept;
    void startWritingBack() noexcept;

    std::string targetPath_;
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool committed_ = false;
    off_t written_ = 0;
    off_t writtenBack_ = 0;
};

}  // namespace data
