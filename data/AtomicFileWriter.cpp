#include "data/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "data/FileName.h"

namespace data {
namespace {

// Past a file size limit the system sends a signal that ends the program unless it
// is ignored; ignored, the write fails with EFBIG, which is reported like any other
// failure.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// The permissions a new file gets from the process's file creation mask.
mode_t newFileMode() {
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A short name of its own, so that a target name near the longest allowed is
// reported by the rename, with the target's name.
std::string temporaryPattern(const std::string& targetPath) {
    std::string folder = folderOf(targetPath);
    if (folder.empty()) {
        folder = ".";
    }
    if (folder.back() != '/') {
        folder.push_back('/');
    }
    return folder + ".dtsviewer-save-XXXXXX";
}

// Where a path's symbolic links lead: the path itself when it is no link (or does
// not exist yet), else the end of its chain of links, which may not exist yet
// either. An errno value when the chain is a loop.
std::pair<std::string, int> followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            return {path, 0};
        }
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length < 0) {
            return {path, errno};
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        if (next.empty() || next.front() != '/') {
            std::string folder = folderOf(path);
            next = (folder.empty() ? std::string(".") : folder).append("/").append(next);
        }
        path = std::move(next);
    }
    return {path, ELOOP};
}

void flushFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);  // best effort: the file itself is already on the disk
        ::close(descriptor);
    }
}

}  // namespace

FileSystemCalls FileSystemCalls::system() {
    return FileSystemCalls{::fsync, ::close, ::rename};
}

void AtomicFileWriter::saveText(const std::string& targetPath,
                                const std::function<std::string()>& make) {
    try {
        const std::string text = make();
        AtomicFileWriter file(targetPath);
        file.write(text);
        file.commit();
    } catch (const std::bad_alloc&) {
        throw saveError(targetPath, ENOMEM);
    }
}

IoError AtomicFileWriter::saveError(const std::string& targetPath, int errorNumber) {
    return IoError("Cannot save \"" + targetPath +
                   "\": " + std::generic_category().message(errorNumber));
}

AtomicFileWriter::AtomicFileWriter(std::string targetPath, FileSystemCalls calls)
    : targetPath_(std::move(targetPath)), calls_(std::move(calls)) {
    ignoreFileSizeSignal();
    if (targetPath_.empty()) {
        fail(ENOENT);
    }
    const auto [file, loop] = followLinks(targetPath_);
    filePath_ = file;
    if (loop != 0) {
        fail(loop);
    }
    struct stat existing {};
    if (::stat(filePath_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            fail(EISDIR);
        }
        fail("it is not a regular file");
    }
    std::string pattern = temporaryPattern(filePath_);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        fail(errno);
    }
    temporaryPath_ = name.data();
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!committed_) {
        discard();
    }
}

void AtomicFileWriter::discard() noexcept {
    if (descriptor_ >= 0) {
        calls_.close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

void AtomicFileWriter::fail(int errorNumber) const {
    fail(std::generic_category().message(errorNumber));
}

void AtomicFileWriter::fail(const std::string& cause) const {
    std::string message = "Cannot save \"" + targetPath_ + "\"";
    // A link names where it leads, where the failure happened.
    if (!filePath_.empty() && filePath_ != targetPath_) {
        message.append(" (a link to \"").append(filePath_).append("\")");
    }
    throw IoError(message.append(": ").append(cause));
}

void AtomicFileWriter::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        written_ += written;
    }
    startWritingBack();
}

// The disk starts on what is written while more is still being made, so that the
// flush at the end has little left to wait for. Only a hint: a failure shows in the
// flush.
void AtomicFileWriter::startWritingBack() noexcept {
#ifdef SYNC_FILE_RANGE_WRITE
    constexpr off_t Stretch = off_t{4} << 20;
    if (written_ - writtenBack_ >= Stretch) {
        ::sync_file_range(descriptor_, writtenBack_, written_ - writtenBack_,
                          SYNC_FILE_RANGE_WRITE);
        writtenBack_ = written_;
    }
#endif
}

void AtomicFileWriter::commit() {
    // A file replaced keeps its permissions; a new one gets those of any new file.
    struct stat existing {};
    const mode_t mode = ::stat(filePath_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                            ? existing.st_mode & 07777
                            : newFileMode();
    // On the disk and closed before it takes the target's place: a failure to flush
    // or to close (where a network file system may say the data never arrived)
    // leaves the target as it was.
    if (::fchmod(descriptor_, mode) != 0 || calls_.fsync(descriptor_) != 0) {
        fail(errno);
    }
    const int closed = calls_.close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) {
        fail(errno);
    }
    if (calls_.rename(temporaryPath_.c_str(), filePath_.c_str()) != 0) {
        fail(errno);
    }
    committed_ = true;
    temporaryPath_.clear();
    flushFolderOf(filePath_);
}

}  // namespace data
