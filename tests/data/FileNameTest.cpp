/*
 * Checks three path helpers: the file name after the last '/', the folder before it, and a derived
 * path that swaps the last extension for a new one, with an optional qualifier joined by '-'.
 */
#include "data/FileName.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNameTest, FileNamePartIsTextAfterLastSlash) {
    EXPECT_EQ(data::fileNamePart("/home/ana/logs/log 1.dts"), "log 1.dts");
    EXPECT_EQ(data::fileNamePart("log.dts"), "log.dts");
    EXPECT_EQ(data::fileNamePart("/logs/"), "");
    // Only '/' separates, so a path written with backslashes is one whole name.
    EXPECT_EQ(data::fileNamePart("C:\\logs\\a.dts"), "C:\\logs\\a.dts");
}

TEST(FileNameTest, FolderHasNoFinalSlashButRootStays) {
    EXPECT_EQ(data::folderOf("/opt/tools/logger/dtsviewer"), "/opt/tools/logger");
    EXPECT_EQ(data::folderOf("/dtsviewer"), "/");
    // All of a run of leading slashes stays as the root.
    EXPECT_EQ(data::folderOf("//dtsviewer"), "//");
    EXPECT_EQ(data::folderOf("dtsviewer"), "");
}

TEST(FileNameTest, DerivedFileTakesTheNameWithoutItsLastExtension) {
    struct Case {
        const char* loaded;
        const char* qualifier;
        const char* derived;
    };
    const Case cases[] = {
        {"/logs/hall.dts", "", "/logs/hall.csv"},
        {"/logs/hall.dts", "007", "/logs/hall-007.csv"},
        {"/logs/hall.2024.dts", "", "/logs/hall.2024.csv"},
        {"/logs/.hidden", "", "/logs/.hidden.csv"},
        {"/logs/noextension", "", "/logs/noextension.csv"},
        {"hall.dts", "", "hall.csv"},
        {"/hall.dts", "255", "/hall-255.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::derivedFilePath(c.loaded, c.qualifier, ".csv"), c.derived) << c.loaded;
    }
}

}  // namespace
