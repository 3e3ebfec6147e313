// Time-weighted figures: each finite reading weighs the time to the next reading,
// a gap no more than the gap threshold, a step back nothing, and the last reading of
// a run nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/DtsFixtures.h"
#include "data/PlainSteps.h"
#include "data/ReadingIndexes.h"

namespace {

using fixtures::readingsAtHours;
using fixtures::sequenceOf;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Weighed {
    double temperature = NaN;
    double humidity = NaN;
    double kinetic = NaN;
};

// The plain computation: the median of every step forward of the sequence by
// sorting them, each reading's weight from its own step, a sum over the run.
Weighed plainlyWeighed(const std::vector<double>& hours, const std::vector<double>& t,
                       const std::vector<double>& h, std::size_t first, std::size_t last) {
    const fixtures::PlainSteps steps(hours);
    long double sumT = 0, weightT = 0, sumH = 0, weightH = 0, sumK = 0;
    for (std::size_t i = first; i < last; ++i) {
        const long double w = steps.weight(i, last);
        if (std::isfinite(t[i])) {
            sumT += w * t[i];
            weightT += w;
            sumK += w * std::exp(-10'000.0L / (t[i] + 273.15L));
        }
        if (std::isfinite(h[i])) {
            sumH += w * h[i];
            weightH += w;
        }
    }
    Weighed out;
    if (weightT > 0) {
        out.temperature = double(sumT / weightT);
        out.kinetic = double(10'000.0L / -std::log(sumK / weightT) - 273.15L);
    }
    if (weightH > 0) {
        out.humidity = double(sumH / weightH);
    }
    return out;
}

void expectNear(double actual, double expected, const std::string& what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
    } else {
        EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
    }
}

void expectWeighed(const std::vector<double>& hours, const std::vector<double>& t,
                   const std::vector<double>& h, std::size_t first, std::size_t last,
                   const std::string& what) {
    const data::ReadingIndexes indexes(sequenceOf(readingsAtHours(hours, t, h)));
    const data::ReadingStatistics s = indexes.statistics().of(first, last);
    const Weighed expected = plainlyWeighed(hours, t, h, first, last);
    expectNear(s.temperature.timeWeightedMean, expected.temperature, what + ", temperature");
    expectNear(s.humidity.timeWeightedMean, expected.humidity, what + ", humidity");
    expectNear(s.timeWeightedMeanKineticTemperature, expected.kinetic, what + ", kinetic");
}

TEST(TimeWeightedTest, SmallCasesAgreeWithAPlainComputation) {
    struct Case {
        const char* name;
        std::vector<double> hours, t, h;
        std::size_t first, last;
        double mean;  // the temperature's, worked out by hand
    };
    // Thirty readings a minute apart at 10, then ten an hour apart at 40: the hourly
    // steps are longer than three times the median of all steps (a minute), but not
    // than the steps around them, so none is a gap.
    std::vector<double> changing, changingT;
    for (int i = 0; i < 40; ++i) {
        changing.push_back(i < 30 ? i / 60.0 : 29 / 60.0 + (i - 29));
        changingT.push_back(i < 30 ? 10 : 40);
    }
    const Case cases[] = {
        {"a cadence that turns from minutes to hours",
         changing,
         changingT,
         {},
         0,
         39,
         (10.0 * (29 * 60 + 3600) + 40.0 * 9 * 3600) / (29 * 60 + 3600 + 9 * 3600)},
        {"even readings are their mean", {0, 1, 2, 3}, {10, 20, 30, 99}, {}, 0, 3, 20},
        {"a reading stands until the next", {0, 1, 4, 5}, {10, 20, 30, 99}, {}, 0, 3, 20},
        {"three days stopped weighs three times the usual",
         {0, 1, 2, 74, 75},
         {10, 10, 40, 10, 99},
         {},
         0,
         4,
         25},
        {"a step back weighs nothing",
         {1, 2, 1.5, 2.5, 3.5},
         {10, 30, 20, 20, 99},
         {},
         0,
         4,
         50.0 / 3},
        // The autumn clock change: 02:00 to 03:00 twice, each hour weighed once.
        {"a repeated hour", {1, 2, 2.5, 2, 2.5, 3}, {10, 20, 30, 20, 30, 99}, {}, 0, 5, 18},
        {"equal times weigh nothing", {0, 1, 1, 1, 2}, {10, 50, 50, 30, 99}, {}, 0, 4, 20},
        {"one reading stands for no time", {0, 1}, {10, 20}, {}, 1, 1, NaN},
        {"not finite readings weigh nothing", {0, 1, 2, 3}, {NaN, 20, 30, 99}, {}, 0, 3, 25},
        {"humidity apart", {0, 1, 2}, {10, NaN, 99}, {40, 60, 99}, 0, 2, 10},
        {"a part of a run", {0, 1, 4, 5, 6}, {10, 20, 30, 40, 99}, {}, 1, 3, 22.5},
    };
    for (const Case& c : cases) {
        std::vector<double> h = c.h.empty() ? std::vector<double>(c.hours.size(), 50.0) : c.h;
        expectWeighed(c.hours, c.t, h, c.first, c.last, c.name);
        const data::ReadingIndexes indexes(sequenceOf(readingsAtHours(c.hours, c.t, h)));
        expectNear(indexes.statistics().of(c.first, c.last).temperature.timeWeightedMean, c.mean,
                   std::string(c.name) + ", by hand");
    }
}

// Runs across many blocks, with gaps, steps back and readings that are not finite.
TEST(TimeWeightedTest, LongRunsAgreeWithAPlainComputation) {
    std::vector<double> hours, t, h;
    double hour = 0;
    std::uint64_t state = 5;
    for (int i = 0; i < 9000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const int draw = int(state >> 40) % 1000;
        hour += draw < 5 ? -2.0 : draw < 20 ? 30.0 : draw < 500 ? 1.0 / 6 : 0.25;
        hours.push_back(hour);
        t.push_back(draw == 7 ? NaN : 20.0 + std::round(std::sin(i / 50.0) * 800) / 100);
        h.push_back(draw == 9 ? NaN : 50.0 + (i % 37) / 10.0);
    }
    for (const auto& [first, last] : {std::pair<std::size_t, std::size_t>{0, 8999},
                                      {1, 1024},
                                      {1023, 1025},
                                      {500, 7000},
                                      {2048, 4095}}) {
        expectWeighed(hours, t, h, first, last,
                      std::to_string(first) + " to " + std::to_string(last));
    }
}

}  // namespace
