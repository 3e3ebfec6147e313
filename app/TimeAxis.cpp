/*
 * Turns the document's elapsed times into what the chart's time axis shows. It builds a shared
 * table of point times filled in pieces, axis labels made from a count of seconds, and the tooltip
 * note about gaps, repeated times and a clock set back.
 */
#include "app/TimeAxis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/PointLabel.h"
#include "data/SideBySide.h"
#include "ui/chart/model/DurationText.h"

namespace app {
namespace {

constexpr double SecondsOfDay = 86'400.0;

}  // namespace

std::shared_ptr<const chart::PointTimes> pointTimesOf(const data::ReadingSequence& sequence,
                                                      const data::ElapsedTime& time) {
    // Written straight into the chart's place, piece by piece on every useful
    // processor.
    return std::make_shared<const chart::PointTimes>(
        sequence.size(),
        [&time](std::size_t from, std::size_t to, double* seconds) {
            time.momentsOf(from, to, seconds);
        },
        time.gapEnds(), data::sideBySide(data::usefulThreads(8)));
}

std::string timeAxisLabel(double seconds, bool withTimeOfDay, const std::string& timeSeparator) {
    // Splits the seconds into whole days and the fraction of a day left over. For example, 90000 s
    // gives day 1 and 3600/86400. Because floor rounds down, the fraction stays in [0, 1) for
    // negative times, so -3600 s gives day -1 and 82800/86400.
    const double day = std::floor(seconds / SecondsOfDay);
    const double timeOfDay = (seconds - day * SecondsOfDay) / SecondsOfDay;
    std::string label;
    try {
        label = data::formatPointLabel(day, timeOfDay, timeSeparator);
    } catch (const std::exception&) {
        return std::string();  // a time no date number can hold: no label
    }
    // Without the time of day the label is cut before " ["; when that text is absent, find returns
    // npos and the whole label is kept.
    return withTimeOfDay ? label : label.substr(0, label.find(" ["));
}

std::string timeNoteAt(const data::ElapsedTime& time, std::size_t position) {
    if (position == 0 || position >= time.size()) {
        return std::string();
    }
    const std::vector<std::size_t>& afterGaps = time.gapEnds();
    // binary_search needs gapEnds sorted ascending. Because this test comes first, a gap end is
    // described as a gap even when its step is zero or negative.
    if (std::binary_search(afterGaps.begin(), afterGaps.end(), position)) {
        return "after a gap of " + chart::shortDuration(static_cast<double>(
                                       time.secondsAt(position) - time.secondsAt(position - 1)));
    }
    const std::int64_t step = time.secondsAt(position) - time.secondsAt(position - 1);
    if (step == 0) {
        return "the same time as the reading before";
    }
    if (step < 0) {
        return "the clock was set back " + chart::shortDuration(static_cast<double>(-step)) +
               " here";
    }
    return std::string();
}

}  // namespace app
