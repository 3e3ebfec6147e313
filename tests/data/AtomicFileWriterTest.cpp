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

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writePlain(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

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
        char pattern[] = "/tmp/atomic-file-test-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~Folder() {
        for (const std::string& mount : mounts_) {
            ::umount2(mount.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // A small memory file system at a subfolder, when this process may mount one.
    bool mountSmall(const std::string& name, unsigned long flags, const char* options) {
        const std::string at = file(name);
        fs::create_directory(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options) != 0) {
            return false;
        }
        mounts_.push_back(at);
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
        data::AtomicFileWriter file(target);
        file.write("new ");
        EXPECT_EQ(contentsOf(target), "old contents") << "the target changes only at commit";
        file.write("contents");
        file.commit();
    }
    EXPECT_EQ(contentsOf(target), "new contents");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"readings.csv"});
}

TEST(AtomicFileWriterTest, ANewFileTakesTheCreationMask) {
    Folder folder;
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
        file.write("half of it");
    }
    EXPECT_EQ(contentsOf(folder.file("readings.csv")), "old");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"readings.csv"});
}

// Each failure names the file and the cause, leaves a file of that name as it was
// and leaves nothing else behind.
TEST(AtomicFileWriterTest, FailuresNameTheFileAndTheCauseAndLeaveNothingBehind) {
    const std::string big(1 << 20, 'x');
    struct Case {
        const char* name;
        const char* cause;
        // Prepares the folder and returns the target, or "" when this machine cannot.
        std::function<std::string(Folder&)> prepare;
        // Called between the writes, for failures that happen meanwhile.
        std::function<void(Folder&)> meanwhile = [](Folder&) {};
        // The folder whose contents must stay as they were.
        std::string watched = "";
    };
    const Case cases[] = {
        {"a read-only folder", geteuid() == 0 ? "Read-only file system" : "Permission denied",
         [](Folder& folder) -> std::string {
             if (geteuid() != 0) {
                 writePlain(folder.file("chart.csv"), "old");
                 ::chmod(folder.path().c_str(), 0555);
                 return folder.file("chart.csv");
             }
             return folder.mountSmall("ro", MS_RDONLY, "size=64k") ? folder.file("ro/chart.csv")
                                                                   : "";
         },
         [](Folder&) {}, "ro"},
        {"a full disk", "No space left on device",
         [](Folder& folder) -> std::string {
             return folder.mountSmall("small", 0, "size=64k") ? folder.file("small/chart.csv") : "";
         },
         [](Folder&) {}, "small"},
        {"a name too long", "File name too long",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             return folder.file(std::string(300, 'n') + ".csv");
         }},
        {"a folder in the way", "Is a directory",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             fs::create_directory(folder.file("taken.csv"));
             return folder.file("taken.csv");
         }},
        {"a folder that does not exist", "No such file or directory",
         [](Folder& folder) {
             writePlain(folder.file("chart.csv"), "old");
             return folder.file("missing/chart.csv");
         }},
        {"the folder removed meanwhile", "No such file or directory",
         [](Folder& folder) {
             fs::create_directory(folder.file("gone"));
             return folder.file("gone/chart.csv");
         },
         [](Folder& folder) { fs::remove_all(folder.file("gone")); }, "gone"},
    };
    for (const Case& c : cases) {
        Folder folder;
        const std::string target = c.prepare(folder);
        if (target.empty()) {
            ADD_FAILURE() << c.name << ": this machine could not mount a small file system";
            continue;
        }
        const std::string watched = c.watched.empty() ? folder.path() : folder.file(c.watched);
        const std::set<std::string> before =
            fs::exists(watched) ? namesIn(watched) : std::set<std::string>{};
        try {
            data::AtomicFileWriter file(target);
            file.write(big);
            c.meanwhile(folder);
            file.write(big);
            file.commit();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const data::IoError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot save \"" + target + "\": " + std::string(c.cause))
                << c.name;
        }
        ::chmod(folder.path().c_str(), 0755);
        if (fs::exists(watched)) {
            EXPECT_EQ(namesIn(watched), before) << c.name;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".dtsviewer-save"), std::string::npos)
                << c.name << ": " << entry.path();
        }
        const std::string old = fs::path(watched) / "chart.csv";
        if (fs::exists(old)) {
            EXPECT_EQ(contentsOf(old), "old") << c.name;
        }
    }
}

TEST(AtomicFileWriterTest, AFileSizeLimitIsAFailureNotTheProgramsEnd) {
    Folder folder;
    writePlain(folder.file("chart.csv"), "old");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        data::AtomicFileWriter file(folder.file("chart.csv"));
        file.write(std::string(8192, 'x'));
        file.commit();
    } catch (const data::IoError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(message, "Cannot save \"" + folder.file("chart.csv") + "\": File too large");
    EXPECT_EQ(contentsOf(folder.file("chart.csv")), "old");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"chart.csv"});
}

}  // namespace
