/*
 * Checks chart::MinMaxPyramid against a plain scan that keeps only finite values. The pyramid is
 * built once from a value list and then queried with the same list: over(values, first, last) must
 * say whether the inclusive run holds any finite value and, if so, give its exact minimum and
 * maximum. Runs are chosen near the block sizes and across NaN and infinite gaps. Empty, reversed
 * and past-the-end runs must report no value. Views read in a row and views picked by positions
 * must fill equal gap lists and give equal extremes.
 */
#include "ui/chart/model/MinMaxPyramid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// Every run of a few sizes, around the block edges, against a plain scan.
TEST(MinMaxPyramidTest, FindsTheFiniteExtremesOfAnyRun) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-100.0, 100.0);
    // Sizes 8, 9, 64 and 65 sit on and just past block sizes, and 600 spans several blocks of 64
    // and one partial block of 512.
    for (std::size_t size : {1u, 2u, 8u, 9u, 64u, 65u, 600u}) {
        std::vector<double> values(size);
        for (double& v : values) {
            v = value(random);
            // From the range -100..100, about one value in twenty becomes NaN and one in forty
            // minus infinity, and over() must skip both.
            if (v > 90) {
                v = std::numeric_limits<double>::quiet_NaN();
            } else if (v < -95) {
                v = -std::numeric_limits<double>::infinity();
            }
        }
        const chart::MinMaxPyramid pyramid(values);
        // The start steps by 1 + first / 5, so every start up to 5 is tried and later ones are
        // sampled ever more sparsely (5, 7, 9, 11, 13, 15, 19, ...).
        for (std::size_t first = 0; first < size; first += 1 + first / 5) {
            // The run grows by 1 + its length / 3, giving run lengths 1, 2, 3, 4, 5, 7, 9, ...
            // from each start.
            for (std::size_t last = first; last < size; last += 1 + (last - first) / 3) {
                // Starting at +inf and -inf means low <= high only once a finite value has been
                // seen, and that is exactly what found.any must match.
                double low = std::numeric_limits<double>::infinity();
                double high = -low;
                for (std::size_t i = first; i <= last; ++i) {
                    if (std::isfinite(values[i])) {
                        low = std::min(low, values[i]);
                        high = std::max(high, values[i]);
                    }
                }
                auto found = pyramid.over(values, first, last);
                ASSERT_EQ(found.any, low <= high) << size << " " << first << ".." << last;
                if (found.any) {
                    // Exact equality holds because the extremes are values picked from the list,
                    // not computed ones.
                    ASSERT_EQ(found.minimum, low);
                    ASSERT_EQ(found.maximum, high);
                }
            }
        }
    }
}

// Whole blocks of 8, 64 and 512 values are single entries of the pyramid.
TEST(MinMaxPyramidTest, FindsTheExtremesOfWholeBlocks) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-100.0, 100.0);
    std::vector<double> values(2000);
    for (double& v : values) {
        v = value(random);
        v = v > 97 ? std::numeric_limits<double>::quiet_NaN() : v;
    }
    // Indices 512..575 form one whole block of 64 with no finite value, so over() must report any
    // == false for that block.
    std::fill(values.begin() + 512, values.begin() + 576, std::nan(""));  // a block of gaps
    const chart::MinMaxPyramid pyramid(values);
    for (std::size_t size : {8u, 64u, 512u}) {
        // Blocks start at multiples of their own size, and a trailing partial block is skipped:
        // for 512 only starts 0, 512 and 1024 fit in 2000 values.
        for (std::size_t first = 0; first + size <= values.size(); first += size) {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            for (std::size_t i = first; i < first + size; ++i) {
                if (std::isfinite(values[i])) {
                    low = std::min(low, values[i]);
                    high = std::max(high, values[i]);
                }
            }
            const auto found = pyramid.over(values, first, first + size - 1);
            ASSERT_EQ(found.any, low <= high) << size << " from " << first;
            if (found.any) {
                ASSERT_EQ(found.minimum, low) << size << " from " << first;
                ASSERT_EQ(found.maximum, high) << size << " from " << first;
            }
        }
    }
}

TEST(MinMaxPyramidTest, AnEmptyOrReversedRunHasNoValues) {
    const std::vector<double> values{1, 2, 3};
    const chart::MinMaxPyramid pyramid(values);
    // A reversed run (2..1) and a run ending one past the last index (0..3 of three values) both
    // report no value, and so does a default-built pyramid queried with an empty list.
    EXPECT_FALSE(pyramid.over(values, 2, 1).any);
    EXPECT_FALSE(pyramid.over(values, 0, 3).any);
    EXPECT_FALSE(chart::MinMaxPyramid().over({}, 0, 0).any);
}

// Values in a row take the quick path; the same values picked by positions take
// the plain one. Both give the same extremes and the same gaps.
TEST(MinMaxPyramidTest, ValuesInARowAndPickedByPositionsAgree) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    std::vector<double> column(1001);
    std::vector<std::int32_t> positions;
    for (std::size_t i = 0; i < column.size(); ++i) {
        const double v = value(random);
        // About one value in two hundred becomes +inf and another NaN, so both views hold gaps to
        // report.
        column[i] = v > 9.9e5    ? std::numeric_limits<double>::infinity()
                    : v < -9.9e5 ? std::numeric_limits<double>::quiet_NaN()
                                 : v;
        positions.push_back(static_cast<std::int32_t>(i));
    }
    std::vector<std::size_t> inRowGaps;
    std::vector<std::size_t> pickedGaps;
    // Both views read the same column: one by offset 0 and count, the other through identity
    // positions, so any difference can only come from the path taken.
    const chart::ValueView inRow(column.data(), std::size_t{0}, column.size());
    const chart::ValueView picked(column.data(), positions.data(), positions.size());
    const chart::MinMaxPyramid quick(inRow, &inRowGaps);
    const chart::MinMaxPyramid plain(picked, &pickedGaps);
    // The gap lists filled during construction must match before any run is compared.
    EXPECT_EQ(inRowGaps, pickedGaps);
    EXPECT_FALSE(inRowGaps.empty());
    // Strides of 37 and 53 sample start and end pairs across the 1001 values without trying all of
    // them.
    for (std::size_t first = 0; first < column.size(); first += 37) {
        for (std::size_t last = first; last < column.size(); last += 53) {
            const auto a = quick.over(inRow, first, last);
            const auto b = plain.over(picked, first, last);
            ASSERT_EQ(a.any, b.any);
            ASSERT_EQ(a.minimum, b.minimum);
            ASSERT_EQ(a.maximum, b.maximum);
        }
    }
}

}  // namespace
