#include "app/ShownReadings.h"

#include "ui/chart/ChartWidget.h"
#include "ui/chart/model/PointWindow.h"

namespace app {

data::ShownReadings shownReadings(const data::ReadingSequence& sequence,
                                  const chart::ChartWidget& chart) {
    const chart::AxisRange range = chart.model().bottomRange();
    if (const chart::PointTimes* times = chart.model().pointTimes()) {
        // The readings of a range of time: from the first of its first stretch to
        // the last of its last, in the file's order.
        const std::vector<chart::PointWindow> windows = times->windowsWithin(range);
        return windows.empty()
                   ? data::ShownReadings{sequence, 1, 0}
                   : data::ShownReadings{sequence, windows.front().first, windows.back().last};
    }
    const chart::PointWindow shown = chart::pointsWithin(range, sequence.size());
    return data::ShownReadings{sequence, shown.first, shown.last};
}

}  // namespace app
