#pragma once
// What a load or a group filter shows, made whole before the first visible change,
// so that showing it cannot fail half-way.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CurvePoints.h"
#include "data/DtsLoader.h"
#include "ui/controls/Gauge.h"

namespace app {

struct PreparedLoad {
    std::string filePath;
    SharedStore store;
    std::shared_ptr<const std::vector<std::uint8_t>> groups;
    std::vector<std::string> titleLines;
    CurvePoints curves;
    QString count, start, end;
};

// Reads the file whole, the gauge showing the share read, and makes what showing it
// needs. A file that cannot fit is refused before anything is allocated for it;
// `beforeAllocation` is called before each step that takes memory (tests make it
// fail as running out of memory does). The path is taken byte for byte.
PreparedLoad readAndPrepare(const std::string& filePath, controls::Gauge& gauge,
                            const std::function<void()>& beforeAllocation);

struct PreparedGroup {
    SharedSlots chosen;
    std::vector<std::string> titleLines;
    CurvePoints curves;
    QString count;
    QString start, end;  // empty when nothing matched: the lines stay as they were
};

// The records of the group a text names, the gauge showing the share looked at.
PreparedGroup prepareGroup(const SharedStore& store, const std::string& fileName,
                           const std::string& text, controls::Gauge& gauge);

}  // namespace app
