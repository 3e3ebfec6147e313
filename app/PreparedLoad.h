#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CurvePoints.h"
#include "data/DtsLoader.h"

namespace app {

// Everything a completed load shows, made before the first visible change, so that
// showing it cannot fail half-way.
struct PreparedLoad {
    std::string filePath;
    SharedStore store;
    std::shared_ptr<const std::vector<std::uint8_t>> groups;
    std::vector<std::string> titleLines;
    CurvePoints curves;
    QString count, start, end;
};

// Makes it from a file read whole; `beforeAllocation` is called before each step
// that takes memory (tests make it fail as running out of memory does).
PreparedLoad prepareLoad(data::LoadedFile file, const std::string& filePath,
                         const std::string& timeSeparator,
                         const std::function<void()>& beforeAllocation);

}  // namespace app
