#pragma once
// How often a logger read: the median of the steps forward between consecutive
// readings, and from it what counts as a gap in the recording. A logger that
// stopped for three days, or read every minute and then every hour, has steps far
// longer than its usual one; those are gaps, where nothing was measured.

#include <cstdint>
#include <limits>
#include <unordered_map>

namespace data {

struct Cadence {
    // The median of the steps forward in whole seconds (the lower of the two middle
    // ones); 0 when there is no step forward.
    std::int64_t medianStep = 0;
    // A step forward is a gap only when longer than this: longer than three times
    // the median and at least a minute longer than it (and than the same of the
    // steps around it, ElapsedTime). No step is a gap without a median.
    std::int64_t gapThreshold = std::numeric_limits<std::int64_t>::max();

    bool isGap(std::int64_t step) const { return step > gapThreshold; }

    static Cadence ofMedian(std::int64_t medianStep);
};

// The steps forward of a run of readings, counted by length. A logger's steps are
// mostly one length, so a run of equal steps is counted at once. Past a few
// thousand different lengths (readings at random times), lengths are counted to
// their first eight binary digits instead, so that the counts stay small: the
// median is then exact below 256 s and within 1 % above.
class StepCounts {
public:
    void add(std::int64_t step) {
        if (step <= 0) {
            return;
        }
        if (step != lastStep_) {
            flush();
            lastStep_ = step;
        }
        ++pending_;
    }
    void merge(StepCounts& other);
    Cadence cadence();

private:
    void flush();
    void coarsen();

    std::unordered_map<std::int64_t, std::uint64_t> counts_;
    bool coarse_ = false;
    std::int64_t lastStep_ = 0;
    std::uint64_t pending_ = 0;
};

}  // namespace data
