#include "data/MemoryBudget.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(MemoryBudgetTest, ThisProcessHasSomeMemoryLeft) {
    const std::uint64_t available = data::availableMemoryBytes();
    EXPECT_GT(available, 0u);
    EXPECT_NO_THROW(data::requireMemoryForRecords(1000));
}

}  // namespace
