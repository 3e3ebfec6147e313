#include "data/MemoryBudget.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <limits>
#include <new>

namespace {

TEST(MemoryBudgetTest, ALoadFitsWithAQuarterAndSixtyFourMebibytesToSpare) {
    constexpr std::uint64_t MiB = 1ULL << 20;
    const struct {
        std::uint64_t records;
        std::uint64_t available;
        bool fits;
    } cases[] = {
        {0, 64 * MiB, true},
        {0, 64 * MiB - 1, false},
        {10'000'000, 400'000'000ULL * 5 / 4 + 64 * MiB, true},
        {10'000'000, 400'000'000ULL * 5 / 4 + 64 * MiB - 1, false},
        {76'695'844, 2'000'000ULL * 1024, false},  // 4 GiB of records under 2 GB
        {std::numeric_limits<std::uint64_t>::max() / 2,
         std::numeric_limits<std::uint64_t>::max() - 1, false},  // no overflow on the way
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::recordsFitInMemory(c.records, c.available), c.fits)
            << c.records << " records, " << c.available << " bytes";
    }
}

// Under an address-space limit the process may take what the limit leaves beyond
// what it uses already: a load that fits in that passes, one that does not is
// refused.
TEST(MemoryBudgetTest, ThisProcessHasWhatALoweredLimitLeaves) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    const std::uint64_t used = data::procFieldBytes("/proc/self/status", "VmSize");
    ASSERT_NE(used, data::UnknownBytes);
    constexpr std::uint64_t Room = 512ULL << 20;
    rlimit lowered = saved;
    lowered.rlim_cur = used + Room;
    if (saved.rlim_cur != RLIM_INFINITY && saved.rlim_cur < lowered.rlim_cur) {
        GTEST_SKIP() << "the limit is lower already";
    }
    ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
    const std::uint64_t available = data::availableMemoryBytes();
    bool smallFits = true;
    bool largeFits = true;
    try {
        data::requireMemoryForRecords(1000);
    } catch (const std::bad_alloc&) {
        smallFits = false;
    }
    try {
        data::requireMemoryForRecords(20'000'000);  // 800 MB and more
    } catch (const std::bad_alloc&) {
        largeFits = false;
    }
    ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, Room);
    EXPECT_GT(available, Room - (64ULL << 20));  // the process grew a little at most
    EXPECT_TRUE(smallFits);
    EXPECT_FALSE(largeFits);
}

}  // namespace
