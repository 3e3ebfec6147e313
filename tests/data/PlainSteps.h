#pragma once
// The steps between readings worked out plainly, as references for the tests of
// time: each reading's moment in whole seconds, and the gap threshold from the
// median of the steps forward found by sorting them.

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace fixtures {

struct PlainSteps {
    std::vector<long long> seconds;   // each reading's moment
    long long median = 0;             // the lower middle of the steps forward; 0 for none
    long long threshold = LLONG_MAX;  // a step longer than this is a gap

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
    }
};

}  // namespace fixtures
