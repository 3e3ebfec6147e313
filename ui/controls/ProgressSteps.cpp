#include "ui/controls/ProgressSteps.h"

#include <cmath>
#include <limits>

namespace controls {

bool ProgressSteps::due(std::int32_t progress) {
    if (progress < next_) {
        return false;
    }
    next_ = firstAbove(percentAt(progress));
    return true;
}

// The gauge's own rule for a minimum of 0.
int ProgressSteps::percentAt(std::int64_t progress) const {
    if (total_ <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<double>(progress) * 100.0 / static_cast<double>(total_));
}

std::int32_t ProgressSteps::firstAbove(int percent) const {
    if (total_ <= 0 || percent >= 100) {
        return std::numeric_limits<std::int32_t>::max();
    }
    // Close to the answer, then exact under the gauge's rounding.
    auto progress = static_cast<std::int64_t>(std::ceil((percent + 1) * (total_ / 100.0)));
    while (progress > 0 && percentAt(progress - 1) > percent) {
        --progress;
    }
    while (percentAt(progress) <= percent) {
        ++progress;
    }
    return static_cast<std::int32_t>(progress);
}

}  // namespace controls
