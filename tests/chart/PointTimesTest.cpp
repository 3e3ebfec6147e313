/*
 * Checks chart::PointTimes, which takes each point's time in seconds, plus the indices that follow
 * recording gaps, and splits the points into stretches, finds steps back, selects windows of
 * points in a time range and picks the nearest point. Small table cases fix stretchStarts and
 * stepsBack. Long recordings are built through the piecewise constructor, with pieces run last
 * first, and must give the steps back of a sequential pass and finite times from index 1 on. A
 * random recording compares windowsWithin, windowsToDraw and nearest with brute-force searches.
 */
#include "ui/chart/model/PointTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

using chart::AxisRange;
using chart::PointWindow;

// Stands for a time that is not finite in the table cases and in the long recordings.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// afterGaps lists indices that follow a recording gap; stretchStarts and stepsBack are the lists
// PointTimes must report for those seconds.
struct Case {
    const char* name;
    std::vector<double> seconds;
    std::vector<std::size_t> afterGaps;
    std::vector<std::size_t> stretchStarts;
    std::vector<std::size_t> stepsBack;
};

// Traced: in "a clock set back an hour", 3700 is not above 7200, so index 3 is a step back and
// starts a stretch. In "gaps out of range or order", only 2 survives of {0, 2, 1, 7}, because 1
// comes after 2 and 7 is past the last point.
const Case Cases[] = {
    {"even", {0, 60, 120, 180}, {}, {0}, {}},
    {"a gap", {0, 60, 120, 9000, 9060}, {3}, {0, 3}, {}},
    {"a clock set back an hour", {0, 3600, 7200, 3700, 7300}, {}, {0, 3}, {3}},
    {"two equal times", {0, 60, 60, 120}, {}, {0, 2}, {2}},
    {"a gap that is also a step back", {0, 60, -9000, -8940}, {2}, {0, 2}, {2}},
    {"a time not finite takes the one before", {0, 60, NaN, 180}, {}, {0, 2}, {2}},
    {"those at the start take the first finite one", {NaN, 60, 120}, {}, {0, 1}, {1}},
    {"gaps out of range or order are dropped", {0, 60, 120}, {0, 2, 1, 7}, {0, 2}, {}},
    {"one point", {5}, {}, {0}, {}},
    {"none", {}, {}, {}, {}},
};

TEST(PointTimesTest, StretchesBreakAtGapsAndStepsBack) {
    for (const Case& c : Cases) {
        const chart::PointTimes times(c.seconds, c.afterGaps);
        EXPECT_EQ(times.stretchStarts(), c.stretchStarts) << c.name;
        EXPECT_EQ(times.stepsBack(), c.stepsBack) << c.name;
    }
}

// Steps back found plainly, one point after another.
std::vector<std::size_t> plainStepsBack(const std::vector<double>& seconds) {
    std::vector<std::size_t> back;
    double before = 0;
    bool anyBefore = false;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        if (!std::isfinite(seconds[i])) {
            if (anyBefore) {
                back.push_back(i);
            }
            continue;
        }
        // The negated comparison makes an equal time a step back as well.
        if (anyBefore && !(seconds[i] > before)) {
            back.push_back(i);
        }
        before = seconds[i];
        anyBefore = true;
    }
    return back;
}

// Long recordings are written and searched in pieces, on several threads and in any
// order; steps back at a piece's first point, and a time not finite in a later
// piece, come out as one pass over the whole gives them.
TEST(PointTimesTest, PiecesGiveWhatOnePassGives) {
    // Pieces of 65536 points over 3 * piece + 17 points give four pieces, the last one only 17
    // points long.
    const std::size_t piece = std::size_t{1} << 16;
    struct Long {
        const char* name;
        std::vector<std::pair<std::size_t, double>> changes;  // point, its time
    };
    const Long cases[] = {
        {"steps back inside and at a piece's first point",
         {{100, 50.0}, {piece, piece * 60.0 - 3600}, {2 * piece + 5, 0.0}}},
        {"an equal time at a piece's first point", {{piece, (piece - 1) * 60.0}}},
        {"a time not finite in a later piece", {{piece + 3, NaN}, {3 * piece, 7.0}}},
    };
    for (const Long& c : cases) {
        std::vector<double> seconds(3 * piece + 17);
        for (std::size_t i = 0; i < seconds.size(); ++i) {
            seconds[i] = static_cast<double>(i) * 60.0;
        }
        for (const auto& [at, time] : c.changes) {
            seconds[at] = time;
        }
        // The pieces run last first, as other threads may.
        const chart::PointTimes times(
            seconds.size(),
            [&](std::size_t from, std::size_t to, double* into) {
                std::copy(seconds.begin() + from, seconds.begin() + to, into);
            },
            {},
            [](std::size_t count, const std::function<void(std::size_t)>& run) {
                for (std::size_t i = count; i-- > 0;) {
                    run(i);
                }
            });
        EXPECT_EQ(times.stepsBack(), plainStepsBack(seconds)) << c.name;
        // Index 0 is skipped; every later time must read as finite, so the NaN at piece + 3 must
        // have been given a number even though its piece ran first.
        for (std::size_t i = 1; i < times.size(); ++i) {
            ASSERT_TRUE(std::isfinite(times.at(i))) << c.name;
        }
    }
}

// Points in a range, found plainly: every point of every stretch looked at.
std::vector<PointWindow> plainWindows(const chart::PointTimes& times, AxisRange range,
                                      bool oneMoreEachSide) {
    std::vector<PointWindow> windows;
    const std::vector<std::size_t>& starts = times.stretchStarts();
    for (std::size_t s = 0; s < starts.size(); ++s) {
        const std::size_t a = starts[s];
        const std::size_t b = s + 1 < starts.size() ? starts[s + 1] : times.size();
        // first = b and last = a only hold until the first point inside sets both, and the any
        // flag tracks whether that happened.
        std::size_t first = b, last = a;
        bool any = false;
        for (std::size_t i = a; i < b; ++i) {
            if (times.at(i) >= range.minimum && times.at(i) <= range.maximum) {
                first = any ? first : i;
                last = i;
                any = true;
            }
        }
        if (oneMoreEachSide) {
            // A stretch crossing the whole range draws its two points around it.
            bool before = false, after = false;
            for (std::size_t i = a; i < b; ++i) {
                before = before || times.at(i) < range.minimum;
                after = after || times.at(i) > range.maximum;
            }
            if (!any && !(before && after)) {
                continue;
            }
            if (!any) {
                // Walks from the stretch start to the first point whose successor is at or above
                // the minimum; the stretch holds points on both sides, so the walk stops inside
                // it.
                for (first = a; times.at(first + 1) < range.minimum; ++first) {
                }
                windows.push_back({first, first + 1});
                continue;
            }
            // Example: in a stretch of 10..19 with points 12..15 inside, the window becomes
            // 11..16, but a window already at index 10 stays there.
            first = first > a ? first - 1 : first;
            last = last + 1 < b ? last + 1 : last;
        } else if (!any) {
            continue;
        }
        windows.push_back({first, last});
    }
    return windows;
}

TEST(PointTimesTest, WindowsAndNearestPointsAgreeWithAPlainSearch) {
    std::mt19937 random(7);
    std::vector<double> seconds;
    std::vector<std::size_t> afterGaps;
    double now = 1e9;
    for (std::size_t i = 0; i < 600; ++i) {
        // Out of 40 kinds: 0 sets the clock back an hour, 1 adds four days and records a gap, 2
        // repeats the time, and any other kind moves 600 s on. Kinds 0 and 1 are not used at the
        // first point.
        const int kind = static_cast<int>(random() % 40);
        if (kind == 0 && i > 0) {
            now -= 3600;  // a clock set back
        } else if (kind == 1 && i > 0) {
            now += 4 * 86'400;
            afterGaps.push_back(i);
        } else if (kind != 2) {  // kind 2: the same time again
            now += 600;
        }
        seconds.push_back(now);
    }
    const chart::PointTimes times(seconds, afterGaps);
    const AxisRange span = times.span();
    for (int trial = 0; trial < 300; ++trial) {
        // Ranges may reach 5000 s beyond either end of the span, so some hold no point.
        std::uniform_real_distribution<double> at(span.minimum - 5000, span.maximum + 5000);
        double a = at(random), b = at(random);
        // Every third trial uses a width of 1200 * (trial % 7) seconds, from 0 up to 7200, often
        // too narrow to hold a point.
        if (trial % 3 == 0) {
            b = a + 1200 * (trial % 7);  // narrow ranges, often between points
        }
        const AxisRange range{std::min(a, b), std::max(a, b)};
        EXPECT_EQ(times.windowsWithin(range), plainWindows(times, range, false)) << trial;
        EXPECT_EQ(times.windowsToDraw(range), plainWindows(times, range, true)) << trial;
        // Half the pointers on a point's own time, which equal times and steps back
        // share with others: the latest of them is read.
        const double pointer = trial % 2 == 0 ? at(random) : times.at(random() % times.size());
        std::optional<std::size_t> expected;
        for (std::size_t i = 0; i < times.size(); ++i) {
            const bool inside = times.at(i) >= range.minimum && times.at(i) <= range.maximum;
            // Using <= lets a later point at the same distance replace an earlier one, so ties go
            // to the highest index; with no point in the range the result stays empty.
            if (inside && (!expected || std::fabs(times.at(i) - pointer) <=
                                            std::fabs(times.at(*expected) - pointer))) {
                expected = i;
            }
        }
        EXPECT_EQ(times.nearest(pointer, range), expected) << trial;
    }
    EXPECT_EQ(times.firstPoints(3).minimum, seconds[0]);
    EXPECT_EQ(times.firstPoints(3).maximum, seconds[2]);
}

}  // namespace
