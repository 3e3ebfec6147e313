#include "data/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "data/BackgroundIndexes.h"
#include "data/DtsFixtures.h"
#include "data/OrderedBlocks.h"
#include "data/ThreadLimit.h"

namespace {

using fixtures::ThreadLimit;

// Every piece runs once, on as many threads as can be had, also none.
TEST(SideBySideTest, EveryPieceRunsOnceWhateverThreadsCanBeHad) {
    for (const int allowed : {0, 1, 100}) {
        const ThreadLimit limit(allowed);
        std::vector<std::atomic<int>> runs(1000);
        std::mutex guard;
        std::set<std::thread::id> threads;
        data::runSideBySide(runs.size(), 4, [&](std::size_t piece) {
            ++runs[piece];
            const std::lock_guard<std::mutex> lock(guard);
            threads.insert(std::this_thread::get_id());
        });
        for (const std::atomic<int>& count : runs) {
            ASSERT_EQ(count, 1) << allowed << " threads allowed";
        }
        EXPECT_LE(threads.size(), std::size_t(std::min(allowed, 3) + 1));
        if (allowed == 0) {
            EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
        }
    }
}

// The first failure by the pieces' order is thrown, once every started piece has
// stopped; later pieces are given up.
TEST(SideBySideTest, TheFirstFailureIsThrownAfterAllStop) {
    for (const int allowed : {0, 3}) {
        const ThreadLimit limit(allowed);
        std::atomic<int> running{0};
        std::atomic<int> stillRunningAtThrow{-1};
        try {
            data::runSideBySide(64, 4, [&](std::size_t piece) {
                ++running;
                if (piece == 5 || piece == 9) {
                    --running;
                    throw std::runtime_error("piece " + std::to_string(piece));
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                --running;
            });
            FAIL() << "nothing thrown";
        } catch (const std::runtime_error& failure) {
            stillRunningAtThrow = running.load();
            EXPECT_STREQ(failure.what(), "piece 5");
        }
        EXPECT_EQ(stillRunningAtThrow, 0);
    }
}

// The CSV writer's blocks come in order whether its workers could start or not,
// and a failure to start one is no failure of the writing.
TEST(SideBySideTest, OrderedBlocksWithoutThreadsAreMadeByTheCaller) {
    for (const int allowed : {0, 1, 2}) {
        const ThreadLimit limit(allowed);
        data::OrderedBlocks blocks(50, 8, 4, [](std::size_t index, char* out) {
            out[0] = char('A' + index % 26);
            return std::size_t(1);
        });
        std::string all;
        for (int i = 0; i < 50; ++i) {
            all += blocks.next();
        }
        EXPECT_EQ(all, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWX") << allowed;
    }
}

// A sequence's indexes made in the background, or by the caller where no thread can
// be had, are those made at once (the time first, the days' index after the rest,
// each asked for before or after it is made); a caller that asks early joins in;
// indexes let go before they are made call their thread off.
TEST(SideBySideTest, IndexesMadeInTheBackgroundAreThoseMadeAtOnce) {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < 300'000; ++i) {
        records.push_back(fixtures::reading(20 + std::sin(i / 50.0), 50 + (i % 7), 1,
                                            40000 + i / 144 - (i % 5000 == 0 ? 2 : 0),
                                            (i % 144) / 144.0));
    }
    const data::ReadingSequence sequence = fixtures::sequenceOf(records);
    const data::ReadingIndexes direct(sequence);
    for (const int allowed : {0, 1}) {
        const ThreadLimit limit(allowed);
        data::BackgroundIndexes background(sequence);
        const data::ElapsedTime& time = background.time();
        EXPECT_EQ(time.seconds(0, 299'999), direct.time().seconds(0, 299'999));
        const data::ReadingIndexes& made = background.get();
        EXPECT_EQ(&made.time(), &time) << "the time made once, and first";
        for (const auto& [first, last] :
             {std::pair<std::size_t, std::size_t>{0, 299'999}, {1234, 256'789}}) {
            EXPECT_EQ(made.statistics().of(first, last).temperature.mean,
                      direct.statistics().of(first, last).temperature.mean);
            EXPECT_EQ(made.time().seconds(first, last), direct.time().seconds(first, last));
            EXPECT_EQ(made.time().backwardSteps(first, last).count,
                      direct.time().backwardSteps(first, last).count);
        }
        EXPECT_EQ(&background.get(), &made) << "made once";
        const std::vector<data::DayRow> days = background.days().of(1234, 256'789);
        const std::vector<data::DayRow> directDays = direct.days().of(1234, 256'789);
        ASSERT_EQ(days.size(), directDays.size());
        for (std::size_t row = 0; row < days.size(); ++row) {
            EXPECT_EQ(days[row].day, directDays[row].day);
            EXPECT_EQ(days[row].coveredSeconds, directDays[row].coveredSeconds);
            EXPECT_EQ(days[row].temperature.maximum.slot, directDays[row].temperature.maximum.slot);
        }
        EXPECT_EQ(&background.days(), &made.days()) << "the days made once";
    }
    for (int i = 0; i < 5; ++i) {
        const data::BackgroundIndexes abandoned(sequence);
    }
    {
        data::BackgroundIndexes early(sequence);
        EXPECT_EQ(early.days().of(0, 299'999).size(), direct.days().of(0, 299'999).size());
    }
}

}  // namespace
