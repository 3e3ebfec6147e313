/*
 * Splits slash-separated paths into the name after the last slash and the folder before it, and
 * makes a sibling path from a file's name with its extension replaced and an optional qualifier
 * added.
 */
#include "data/FileName.h"

namespace data {

std::string fileNamePart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string folderOf(std::string_view filePath) {
    const std::size_t slash = filePath.rfind('/');
    if (slash == std::string_view::npos) {
        return std::string();
    }
    std::string folder(filePath.substr(0, slash + 1));
    // The slash is kept and then dropped, except for a one-character folder: "/logs/a" gives
    // "/logs", while "/a.csv" leaves "/".
    if (folder.size() >= 2 && folder[folder.size() - 2] != '/') {
        folder.pop_back();
    }
    return folder;
}

std::string derivedFilePath(std::string_view loadedPath, std::string_view qualifier,
                            std::string_view extension) {
    std::string name = fileNamePart(loadedPath);
    const std::size_t dot = name.rfind('.');
    // A leading dot is not treated as an extension, so ".profile" keeps its whole name.
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    if (!qualifier.empty()) {
        name.append("-").append(qualifier);
    }
    name.append(extension);
    const std::size_t slash = loadedPath.rfind('/');
    return slash == std::string_view::npos ? name
                                           : std::string(loadedPath.substr(0, slash + 1)) + name;
}

}  // namespace data
