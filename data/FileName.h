#pragma once

#include <string>
#include <string_view>

namespace data {

// The text after the last "/" of a path; the whole path when it has none.
std::string fileNamePart(std::string_view path);

// The folder of a file's path without a final "/", except that the root folder
// stays "/".
std::string folderOf(std::string_view filePath);

// A name for something made from the file at loadedPath, in its folder: its name
// without its last extension, "-" and the qualifier when there is one, then the
// extension (".csv"): /logs/hall.dts with "007" gives /logs/hall-007.csv.
std::string derivedFilePath(std::string_view loadedPath, std::string_view qualifier,
                            std::string_view extension);

}  // namespace data
