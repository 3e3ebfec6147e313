#pragma once

#include <algorithm>
#include <cstdint>

namespace data {

// How often a pass over this many records reports its progress: every half
// percent of them, and at least every record of a short pass.
inline std::int32_t progressStride(std::int32_t records) {
    return records >= 400 ? records / 200 : 1;
}

// The counts a pass over this many records reports: every progressStride-th and the
// last. It counts on to the next one, so that a record costs a comparison, not a
// division.
class ProgressSchedule {
public:
    explicit ProgressSchedule(std::int32_t records)
        : records_(records), stride_(progressStride(records)), next_(std::min(stride_, records)) {}

    // Whether the count of records done so far is reported; counts come in order.
    bool due(std::int32_t done) {
        if (done != next_) {
            return false;
        }
        next_ = next_ == records_ ? -1 : std::min<std::int64_t>(next_ + stride_, records_);
        return true;
    }

private:
    std::int32_t records_;
    std::int32_t stride_;
    std::int64_t next_;
};

}  // namespace data
