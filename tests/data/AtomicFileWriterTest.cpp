/*
 * Tests data::AtomicFileWriter, whose writes become the target file's contents only at commit.
 * Each save goes into a fresh temporary folder, and the test then checks the contents, the
 * permissions and the names left behind. Failure cases are each described by a Failure and run
 * through expectFailure. It checks the IoError message (Cannot save, the quoted target, then the
 * errno text), that the watched folder keeps its names and its chart.csv keeps "old", and that no
 * name containing ".dtsviewer-save" remains. Some cases need a mounted tmpfs, and one injects
 * FileSystemCalls to record, and make fail, fsync, close and rename.
 */
#include "data/AtomicFileWriter.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads a file's bytes whole, to show the target's contents at each check.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream creates or truncates the file and closes it at the end of the statement, so
// the text is written out before the next line runs.
void writePlain(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Lists only a folder's direct entries; directory_iterator throws when the folder is missing, so
// callers check that it exists first.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A fresh folder, removed with everything in it, mounts included, at the end.
class Folder {
public:
    Folder() {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/atomic-file-test-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~Folder() {
        // Mounts are detached first, because remove_all cannot remove a folder that is still a
        // mount point.
        for (const std::string& mount : mounts_) {
            ::umount2(mount.c_str(), MNT_DETACH);
        }
        // The error_code overload reports failures there instead of throwing from a destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // A small memory file system at a subfolder, when this process may mount one.
    bool mountSmall(const std::string& name, unsigned long flags, const char* options) {
        const std::string at = file(name);
        fs::create_directory(at);
        // Mounting fails without the needed privileges; false then makes the caller skip the case.
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options) != 0) {
            return false;
        }
        // Recorded before anything else can fail, so the destructor always detaches it.
        mounts_.push_back(at);
        // chart.csv is written while the file system is still writable; only then does a nonzero
        // flags value remount it, for example read-only with MS_RDONLY.
        writePlain(at + "/chart.csv", "old");
        return flags == 0 ||
               ::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | flags, options) == 0;
    }

private:
    std::string path_;
    std::vector<std::string> mounts_;
};

TEST(AtomicFileWriterTest, ReplacesAFileWholeKeepingItsPermissions) {
    Folder folder;
    const std::string target = folder.file("readings.csv");
    writePlain(target, "old contents");
    ::chmod(target.c_str(), 0640);
    {
        // The inner scope destroys the writer after commit and before the checks below.
        data::AtomicFileWriter file(target);
        file.write("new ");
        EXPECT_EQ(contentsOf(target), "old contents") << "the target changes only at commit";
        file.write("contents");
        file.commit();
    }
    EXPECT_EQ(contentsOf(target), "new contents");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // The 0640 set on the old file survives the replacement.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Only the target remains: nothing from the save is left beside it.
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"readings.csv"});
}

TEST(AtomicFileWriterTest, ANewFileTakesTheCreationMask) {
    Folder folder;
    // umask is process-wide, so the old mask is restored right after the save; a file created as
    // 0666 under mask 027 gets 0666 & ~027 = 0640.
    const mode_t mask = ::umask(027);
    {
        data::AtomicFileWriter file(folder.file("new.csv"));
        file.write("x");
        file.commit();
    }
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(folder.file("new.csv").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(AtomicFileWriterTest, AWriteNeverCommittedLeavesNothing) {
    Folder folder;
    writePlain(folder.file("readings.csv"), "old");
    {
        data::AtomicFileWriter file(folder.file("readings.csv"));
        // The writer is destroyed without commit, so the partial data must vanish and the old
        // contents stay.
        file.write("half of it");
    }
    EXPECT_EQ(contentsOf(folder.file("readings.csv")), "old");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"readings.csv"});
}

// A way a save can fail, and what its message says after the file's name ("{}"
// stands for the folder of the case).
struct Failure {
    const char* name;
    // The text that follows the quoted file name; only its first "{}" is replaced.
    std::string cause;
    // Prepares the folder and returns the target, or "" when this machine cannot.
    std::function<std::string(Folder&)> prepare;
    // Called between the writes, for failures that happen meanwhile.
    std::function<void(Folder&)> meanwhile = [](Folder&) {};
    // The folder whose contents must stay as they were.
    std::string watched = "";
};

// Each failure names the file and the cause, leaves a file of that name as it was
// and leaves nothing else behind. Returns false when the case could not be set up.
bool expectFailure(const Failure& c) {
    // One mebibyte, written twice, so a 64 KiB file system overflows and a meanwhile step falls
    // between two writes.
    const std::string big(1 << 20, 'x');
    Folder folder;
    const std::string target = c.prepare(folder);
    if (target.empty()) {
        return false;
    }
    // An empty watched means the case's whole folder.
    const std::string watched = c.watched.empty() ? folder.path() : folder.file(c.watched);
    // A watched folder that does not exist yet gives an empty set.
    const std::set<std::string> before =
        fs::exists(watched) ? namesIn(watched) : std::set<std::string>{};
    try {
        data::AtomicFileWriter file(target);
        file.write(big);
        c.meanwhile(folder);
        file.write(big);
        file.commit();
        // Reached only when no IoError was thrown; other exception types leave this function.
        ADD_FAILURE() << c.name << ": no failure";
    } catch (const data::IoError& error) {
        std::string cause = c.cause;
        // The first "{}" becomes the case folder's path.
        if (const std::size_t at = cause.find("{}"); at != std::string::npos) {
            cause.replace(at, 2, folder.path());
        }
        EXPECT_EQ(std::string(error.what()), "Cannot save \"" + target + "\"" + cause) << c.name;
    }
    ::chmod(folder.path().c_str(), 0755);
    // A read-only case without root left the folder at 0555, so write permission is restored above
    // for the Folder destructor; a watched folder that meanwhile removed is not compared.
    if (fs::exists(watched)) {
        EXPECT_EQ(namesIn(watched), before) << c.name;
    }
    // Searches every level, mounts included, for a name containing ".dtsviewer-save".
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".dtsviewer-save"), std::string::npos)
            << c.name << ": " << entry.path();
    }
    const std::string old = fs::path(watched) / "chart.csv";
    // chart.csv exists only where prepare wrote it, and there it must still say "old".
    if (fs::exists(old)) {
        EXPECT_EQ(contentsOf(old), "old") << c.name;
    }
    return true;
}

TEST(AtomicFileWriterTest, FailuresNameTheFileAndTheCauseAndLeaveNothingBehind) {
    const Failure cases[] = {
        {"a name too long", ": File name too long",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             // 300 characters plus ".csv" is longer than the 255 bytes a single name may have on
             // usual Linux file systems.
             return folder.file(std::string(300, 'n') + ".csv");
         }},
        {"a folder in the way", ": Is a directory",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             // A directory already holds the target's name.
             fs::create_directory(folder.file("taken.csv"));
             return folder.file("taken.csv");
         }},
        {"a folder that does not exist", ": No such file or directory",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             return folder.file("missing/chart.csv");
         }},
        {"the folder removed meanwhile", ": No such file or directory",
         [](Folder& folder) {
             // The folder is removed between the two writes; with watched set to "gone", only the
             // search for leftovers applies once it is gone.
             fs::create_directory(folder.file("gone"));
             return folder.file("gone/chart.csv");
         },
         [](Folder& folder) { fs::remove_all(folder.file("gone")); }, "gone"},
        {"a link to a device", " (a link to \"/dev/full\"): it is not a regular file",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             // The link leads to a device, so the message names where the link leads and says it
             // is not a regular file.
             fs::create_symlink("/dev/full", folder.file("full.csv"));
             return folder.file("full.csv");
         }},
        {"a loop of links", ": Too many levels of symbolic links",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             // a.csv and b.csv point at each other, so resolving a.csv never ends.
             fs::create_symlink("b.csv", folder.file("a.csv"));
             fs::create_symlink("a.csv", folder.file("b.csv"));
             return folder.file("a.csv");
         }},
    };
    for (const Failure& c : cases) {
        EXPECT_TRUE(expectFailure(c)) << c.name;
    }
}

// Where the folder is read-only or the disk full: as root only a small file system
// of the test's own can be made so, and a machine that lets no test mount one skips.
TEST(AtomicFileWriterTest, AReadOnlyFolderOrAFullDiskFails) {
    // Root passes permission checks, so a chmod cannot make a folder read-only for it; root gets a
    // tmpfs remounted read-only instead.
    const bool root = geteuid() == 0;
    const Failure cases[] = {
        {"a read-only folder", root ? ": Read-only file system" : ": Permission denied",
         [root](Folder& folder) -> std::string {
             if (!root) {
                 writePlain(folder.file("chart.csv"), "old");
                 ::chmod(folder.path().c_str(), 0555);
                 // Without root, the folder at 0555 allows no new file in it, and the save fails
                 // with EACCES.
                 return folder.file("chart.csv");
             }
             // An empty string marks the case as not set up.
             return folder.mountSmall("ro", MS_RDONLY, "size=64k") ? folder.file("ro/chart.csv")
                                                                   : "";
         },
         [](Folder&) {}, root ? "ro" : ""},
        {"a link into a read-only folder",
         root ? " (a link to \"{}/ro/chart.csv\"): Read-only file system"
              : " (a link to \"{}/ro/chart.csv\"): Permission denied",
         [root](Folder& folder) -> std::string {
             // The relative link resolves inside the case folder, which is why "{}" in the message
             // is filled with that folder's path.
             fs::create_symlink("ro/chart.csv", folder.file("link.csv"));
             if (!root) {
                 fs::create_directory(folder.file("ro"));
                 writePlain(folder.file("ro/chart.csv"), "old");
                 ::chmod(folder.file("ro").c_str(), 0555);
                 return folder.file("link.csv");
             }
             // mountSmall creates the "ro" folder that the link already points to.
             return folder.mountSmall("ro", MS_RDONLY, "size=64k") ? folder.file("link.csv") : "";
         },
         [](Folder&) {}, "ro"},
        {"a full disk", ": No space left on device",
         [](Folder& folder) -> std::string {
             // 2 MiB of writes into a 64 KiB tmpfs run out of space.
             return folder.mountSmall("small", 0, "size=64k") ? folder.file("small/chart.csv") : "";
         },
         [](Folder&) {}, "small"},
    };
    std::string skipped;
    for (const Failure& c : cases) {
        // A case whose prepare returned "" is named in the skip message; the skip comes after the
        // loop, so the cases that could be set up are still checked.
        if (!expectFailure(c)) {
            skipped += std::string(skipped.empty() ? "" : ", ") + c.name;
        }
    }
    if (!skipped.empty()) {
        GTEST_SKIP() << "this machine lets no test mount a small file system, so these were "
                        "not tried: "
                     << skipped;
    }
}

// A symbolic link is written through: the file it leads to is replaced in its own
// folder, keeping its permissions, and the link stays a link. A link that leads
// nowhere yet makes the file where it leads.
TEST(AtomicFileWriterTest, ALinkIsWrittenThrough) {
    struct Case {
        const char* name;
        std::string link;    // as stored in the link
        std::string target;  // where it leads, from the folder
        bool exists;
    };
    const Case cases[] = {
        {"relative", "data/readings.csv", "data/readings.csv", true},
        {"absolute", "", "data/readings.csv", true},
        {"through a second link", "second.csv", "data/readings.csv", true},
        {"to a file not there yet", "data/new.csv", "data/new.csv", false},
    };
    for (const Case& c : cases) {
        Folder folder;
        fs::create_directory(folder.file("data"));
        if (c.exists) {
            writePlain(folder.file(c.target), "old");
            ::chmod(folder.file(c.target).c_str(), 0640);
        }
        // An empty link field stores the absolute path of the target.
        fs::create_symlink(c.link.empty() ? folder.file(c.target) : c.link,
                           folder.file("link.csv"));
        // The second link is made after link.csv, so both links exist before the save.
        if (c.link == "second.csv") {
            fs::create_symlink(c.target, folder.file("second.csv"));
        }
        {
            data::AtomicFileWriter file(folder.file("link.csv"));
            file.write("new");
            file.commit();
        }
        // The save must not replace link.csv itself with a regular file.
        EXPECT_TRUE(fs::is_symlink(folder.file("link.csv"))) << c.name;
        EXPECT_EQ(contentsOf(folder.file(c.target)), "new") << c.name;
        struct stat status {};
        ASSERT_EQ(::stat(folder.file(c.target).c_str(), &status), 0) << c.name;
        // Only a file that already existed has a mode to keep; a newly made file's mode is not
        // checked.
        if (c.exists) {
            EXPECT_EQ(status.st_mode & 07777, 0640u) << c.name;
        }
        // Both the link's folder and data are searched for leftovers.
        for (const std::string& inside : {folder.path(), folder.file("data")}) {
            for (const std::string& name : namesIn(inside)) {
                EXPECT_EQ(name.find(".dtsviewer-save"), std::string::npos) << c.name;
            }
        }
    }
}

// The file is on the disk and closed before it takes the target's place: a failing
// flush or close (a disk that fails, a network file system that says the data never
// arrived) leaves the target as it was and nothing else behind.
TEST(AtomicFileWriterTest, TheFileIsFlushedAndClosedBeforeTheRename) {
    std::vector<std::string> calls;
    // Builds FileSystemCalls whose fsync, close and rename record their names and call the real
    // system calls; failing names the one call that fails with EIO.
    auto recording = [&calls](const char* failing) {
        data::FileSystemCalls system = data::FileSystemCalls::system();
        data::FileSystemCalls recorded;
        recorded.fsync = [&calls, system, failing](int descriptor) {
            calls.push_back("fsync");
            if (std::string(failing) == "fsync") {
                errno = EIO;
                return -1;
            }
            return system.fsync(descriptor);
        };
        // The real descriptor is closed before the failure is reported, so the failing case leaves
        // no descriptor open.
        recorded.close = [&calls, system, failing](int descriptor) {
            calls.push_back("close");
            const int closed = system.close(descriptor);
            if (std::string(failing) == "close") {
                errno = EIO;
                return -1;
            }
            return closed;
        };
        recorded.rename = [&calls, system](const char* from, const char* to) {
            calls.push_back("rename");
            return system.rename(from, to);
        };
        return recorded;
    };
    // The empty name runs a save in which nothing fails.
    for (const char* failing : {"", "fsync", "close"}) {
        calls.clear();
        Folder folder;
        writePlain(folder.file("chart.csv"), "old");
        try {
            data::AtomicFileWriter file(folder.file("chart.csv"), recording(failing));
            file.write("new");
            file.commit();
            // Reached only when commit did not throw, which is right only when nothing was set to
            // fail.
            EXPECT_STREQ(failing, "");
        } catch (const data::IoError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot save \"" + folder.file("chart.csv") + "\": Input/output error");
        }
        const std::string expected = *failing == 0 ? "new" : "old";
        EXPECT_EQ(contentsOf(folder.file("chart.csv")), expected) << failing;
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"chart.csv"}) << failing;
        // A failing fsync is still followed by close, and after either failure rename is never
        // called, so the target keeps "old".
        const std::vector<std::string> order =
            *failing == 0                     ? std::vector<std::string>{"fsync", "close", "rename"}
            : std::string(failing) == "fsync" ? std::vector<std::string>{"fsync", "close"}
                                              : std::vector<std::string>{"fsync", "close"};
        EXPECT_EQ(calls, order) << failing;
    }
}

TEST(AtomicFileWriterTest, AFileSizeLimitIsAFailureNotTheProgramsEnd) {
    Folder folder;
    writePlain(folder.file("chart.csv"), "old");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, so the saved limits can be put back without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        data::AtomicFileWriter file(folder.file("chart.csv"));
        // 8192 bytes pass the 4096-byte limit; a write beyond it raises SIGXFSZ, whose default
        // action ends the process, so the checks below are reached only if that signal is not left
        // at its default.
        file.write(std::string(8192, 'x'));
        file.commit();
    } catch (const data::IoError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // "File too large" is the text for EFBIG; the limit was restored before these checks.
    EXPECT_EQ(message, "Cannot save \"" + folder.file("chart.csv") + "\": File too large");
    EXPECT_EQ(contentsOf(folder.file("chart.csv")), "old");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"chart.csv"});
}

}  // namespace
