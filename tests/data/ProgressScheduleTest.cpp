#include "data/ProgressSchedule.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Passes report every progressStride-th count and the last one; the schedule counts
// on to the next report instead of dividing, and must name the same counts.
TEST(ProgressScheduleTest, ReportsEveryStrideAndTheLastCountAsDividingWould) {
    for (std::int32_t records : {0, 1, 2, 399, 400, 401, 1000, 65'535, 1'000'003}) {
        SCOPED_TRACE(records);
        data::ProgressSchedule schedule(records);
        const std::int32_t stride = data::progressStride(records);
        for (std::int32_t done = 1; done <= records; ++done) {
            ASSERT_EQ(schedule.due(done), done % stride == 0 || done == records) << done;
        }
    }
    // The largest count a pass can have: no overflow past the last stride.
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    data::ProgressSchedule schedule(Largest);
    const std::int32_t stride = data::progressStride(Largest);
    for (std::int64_t count = stride; count + stride <= Largest; count += stride) {
        ASSERT_TRUE(schedule.due(static_cast<std::int32_t>(count)));
    }
    EXPECT_TRUE(schedule.due(Largest / stride * stride));
    EXPECT_FALSE(schedule.due(Largest - 1));
    EXPECT_TRUE(schedule.due(Largest));
}

}  // namespace
