#pragma once

#include <cstdint>

namespace controls {

// Which progress values of a pass over `total` steps (a gauge from 0 to total) can
// change what the gauge shows: the first value reported, and each value at which
// the whole percentage goes up. Setting only those draws the bar exactly as setting
// every value does, at a comparison per step instead of a call into the gauge.
class ProgressSteps {
public:
    explicit ProgressSteps(std::int32_t total) : total_(total) {}

    bool due(std::int32_t progress);

private:
    int percentAt(std::int64_t progress) const;
    std::int32_t firstAbove(int percent) const;

    std::int32_t total_;
    std::int64_t next_ = INT64_MIN;
};

}  // namespace controls
