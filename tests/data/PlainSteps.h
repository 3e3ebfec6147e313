#pragma once
// The steps between readings worked out plainly, as references for the tests of
// time: each reading's moment in whole seconds, the gap threshold from the median
// of the steps forward found by sorting them, and which steps are gaps: those over
// that threshold and over the one of the median of the steps into the eight
// readings either side and its own, sorted too.

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace fixtures {

struct PlainSteps {
    std::vector<long long> seconds;   // each reading's moment
    long long median = 0;             // the lower middle of the steps forward; 0 for none
    long long threshold = LLONG_MAX;  // no step as long as this or shorter is a gap
    std::vector<bool> gapInto;        // whether the step into each reading is a gap
    std::vector<long long> capInto;   // a gap's weight: the threshold around it

    explicit PlainSteps(const std::vector<double>& hours) {
        for (const double hour : hours) {
            seconds.push_back(std::llround(hour * 3600.0));
        }
        std::vector<long long> forward;
        for (std::size_t i = 1; i < seconds.size(); ++i) {
            if (seconds[i] > seconds[i - 1]) {
                forward.push_back(seconds[i] - seconds[i - 1]);
            }
        }
        std::sort(forward.begin(), forward.end());
        if (!forward.empty()) {
            median = forward[(forward.size() - 1) / 2];
            threshold = std::max(3 * median, median + 59);
        }
        gapInto.assign(seconds.size(), false);
        capInto.assign(seconds.size(), 0);
        for (std::size_t i = 1; i < seconds.size(); ++i) {
            std::vector<long long> around;
            for (std::size_t q = i > 8 ? i - 8 : 1; q <= i + 8 && q < seconds.size(); ++q) {
                if (seconds[q] > seconds[q - 1]) {
                    around.push_back(seconds[q] - seconds[q - 1]);
                }
            }
            std::sort(around.begin(), around.end());
            const long long local = around.empty() ? 0 : around[(around.size() - 1) / 2];
            const long long localThreshold = std::max(3 * local, local + 59);
            const long long step = seconds[i] - seconds[i - 1];
            gapInto[i] = step > threshold && step > localThreshold && local > 0;
            capInto[i] = localThreshold;
        }
    }
    // The weight of the reading at p, and the covered time of its step, in a run
    // ending at last: the step to the next reading (a gap's no more than its
    // threshold, a gap covering nothing), nothing for a step back and for last.
    long long weight(std::size_t p, std::size_t last) const {
        const long long step = p < last ? seconds[p + 1] - seconds[p] : 0;
        return step <= 0 ? 0 : gapInto[p + 1] ? capInto[p + 1] : step;
    }
    long long covered(std::size_t p, std::size_t last) const {
        const long long step = p < last ? seconds[p + 1] - seconds[p] : 0;
        return step <= 0 || gapInto[p + 1] ? 0 : step;
    }
};

}  // namespace fixtures
