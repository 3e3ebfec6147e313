#pragma once
// Writes a file so that it appears whole or not at all: the bytes go to a new
// temporary file in the target's folder, which is flushed to the disk, closed and
// only then renamed over the target. Until then, and whenever anything fails, a file
// already at the target stays as it was, and the temporary file is removed.
//
// A target that is a symbolic link is written through, as careful editors do: the
// file it points to (through any further links) is replaced in its own folder, and
// the link stays. A target that is not a regular file (a device, a named pipe, a
// folder) is refused.

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "data/IoError.h"

namespace data {

// The system calls that put the file on the disk; tests replace them to make one
// fail as a failing disk does, or to see their order.
struct FileSystemCalls {
    std::function<int(int descriptor)> fsync;
    std::function<int(int descriptor)> close;
    std::function<int(const char* from, const char* to)> rename;

    // The system's own.
    static FileSystemCalls system();
};

class AtomicFileWriter {
public:
    // Creates the temporary file; throws IoError, naming the target and the cause,
    // when it cannot.
    explicit AtomicFileWriter(std::string targetPath,
                              FileSystemCalls calls = FileSystemCalls::system());
    // Removes the temporary file unless it was committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Appends bytes; throws IoError when they cannot all be written (a full disk, a
    // file size limit).
    void write(std::string_view bytes);
    // Flushes the file, gives it the target's permissions, closes it and renames it
    // over the target; throws IoError when any step fails.
    void commit();

    // The message of a failure to save this file: `Cannot save "path": cause`.
    static IoError saveError(const std::string& targetPath, int errorNumber);

    // Saves the text `make` gives as a whole file: it appears whole or not at all;
    // throws IoError naming the file and the cause, running out of memory while the
    // text is made included.
    static void saveText(const std::string& targetPath, const std::function<std::string()>& make);

private:
    [[noreturn]] void fail(int errorNumber) const;
    [[noreturn]] void fail(const std::string& cause) const;
    void discard() noexcept;
    void startWritingBack() noexcept;

    std::string targetPath_;  // as given
    std::string filePath_;    // the file replaced: the target, or where its links lead
    std::string temporaryPath_;
    FileSystemCalls calls_;
    int descriptor_ = -1;
    bool committed_ = false;
    off_t written_ = 0;
    off_t writtenBack_ = 0;
};

}  // namespace data
