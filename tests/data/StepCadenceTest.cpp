/*
 * Checks the cadence that StepCounts gives: the median of the steps forward and the gap threshold
 * derived from it. cadenceOf spreads a list of steps over one or more StepCounts, merges every one
 * into the first and reads its Cadence. Each expectation is run both whole and split into pieces,
 * so merging must give the same answer as counting in one place.
 */
#include "data/StepCadence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Piece i*pieces/size takes consecutive steps: 5 steps in 3 pieces go to pieces 0,0,1,1,2. The max
// with 1 avoids dividing by zero on an empty list, which still yields counts[0].
data::Cadence cadenceOf(const std::vector<std::int64_t>& steps, std::size_t pieces = 1) {
    std::vector<data::StepCounts> counts(pieces);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        counts[i * pieces / std::max<std::size_t>(1, steps.size())].add(steps[i]);
    }
    // Every piece is merged into the first, in order, before the cadence is read.
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        counts[0].merge(counts[piece]);
    }
    return counts[0].cadence();
}

// The median of the steps forward, and the gaps it gives: longer than three times the
// median and at least a minute longer than it.
TEST(StepCadenceTest, MedianAndGapThreshold) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> steps;
        std::int64_t median, threshold;
    };
    // The threshold a default Cadence holds, expected wherever there is no step forward to take a
    // median of.
    const std::int64_t None = data::Cadence{}.gapThreshold;
    // With a median of 10, three times gives 30, but a gap must also be at least 70, so the
    // threshold is 69. With 60,60,3600,3600 the lower of the two middle steps, 60, is taken.
    const Case cases[] = {
        {"ten minutes", {600, 600, 600, 259'200, 600}, 600, 1800},
        {"steps back and equal times left out", {600, -3600, 0, 0, 0, 600}, 600, 1800},
        {"the lower middle", {60, 60, 3600, 3600}, 60, 180},
        {"a minute more than a short median", {10, 10, 10, 70}, 10, 69},
        {"three times a long one", {86'400, 86'400, 86'400}, 86'400, 259'200},
        {"no step forward", {0, -5}, 0, None},
        {"none", {}, 0, None},
    };
    for (const Case& c : cases) {
        // One piece and three pieces must agree on every case.
        for (const std::size_t pieces : {std::size_t{1}, std::size_t{3}}) {
            const data::Cadence cadence = cadenceOf(c.steps, pieces);
            EXPECT_EQ(cadence.medianStep, c.median) << c.name << " in " << pieces;
            EXPECT_EQ(cadence.gapThreshold, c.threshold) << c.name << " in " << pieces;
        }
    }
    // ofMedian(600) gives threshold 1800; isGap is true only strictly above it.
    const data::Cadence tenMinutes = data::Cadence::ofMedian(600);
    EXPECT_FALSE(tenMinutes.isGap(1800));
    EXPECT_TRUE(tenMinutes.isGap(1801));
}

// Readings at random times: thousands of different lengths are counted roughly,
// exact below 256 s and within 1 % above, across pieces counted apart.
TEST(StepCadenceTest, ManyLengthsGiveAMedianWithinOnePercent) {
    std::vector<std::int64_t> steps;
    std::uint64_t state = 7;
    // An odd count, 200,001, so the exact median is the single element at index 100,000.
    for (int i = 0; i < 200'001; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        steps.push_back(1 + std::int64_t(state >> 40) % 100'000);
    }
    std::vector<std::int64_t> sorted = steps;
    // nth_element places the exact median at index 100,000 without a full sort.
    std::nth_element(sorted.begin(), sorted.begin() + 100'000, sorted.end());
    const std::int64_t median = sorted[100'000];
    for (const std::size_t pieces : {std::size_t{1}, std::size_t{5}}) {
        const std::int64_t found = cadenceOf(steps, pieces).medianStep;
        // The counted median may fall at most one percent below the exact one, never above it.
        EXPECT_LE(found, median) << pieces;
        EXPECT_GE(found, median - median / 100) << pieces;
    }
    std::vector<std::int64_t> short_steps;
    for (int i = 0; i < 10'000; ++i) {
        // 10,000 steps from 1 to 255, all under 256 s, where counting is exact.
        short_steps.push_back(1 + i % 255);
    }
    short_steps.push_back(1'000'000);  // a few long ones make it rough
    for (int i = 0; i < 5000; ++i) {
        short_steps.push_back(1000 + i);
    }
    std::vector<std::int64_t> sortedShort = short_steps;
    std::sort(sortedShort.begin(), sortedShort.end());
    // 15,001 steps, so the middle index is 7,500, which falls among the steps under 256 s; the
    // median must match exactly even when counted in two pieces.
    EXPECT_EQ(cadenceOf(short_steps, 2).medianStep, sortedShort[(sortedShort.size() - 1) / 2]);
}

}  // namespace
