#include "ui/chart/model/TimeAxisSwitch.h"

#include <algorithm>
#include <utility>

#include "ui/chart/model/PointWindow.h"

namespace chart {
namespace {

// The points a fixed range shows, first to last in the file's order.
PointWindow pointsOf(AxisRange range, const PointTimes* times, std::size_t pointCount) {
    if (times == nullptr) {
        return pointsWithin(range, pointCount);
    }
    const std::vector<PointWindow> windows = times->windowsWithin(range);
    return windows.empty() ? PointWindow{}
                           : PointWindow{windows.front().first, windows.back().last};
}

// The same points' range on the other axis; the scale left as it is where it
// shows none or follows the data.
void carryOver(AxisScale& scale, const PointTimes* from, const PointTimes* to,
               std::size_t pointCount) {
    if (scale.minimumIsAutomatic() || scale.maximumIsAutomatic()) {
        return;
    }
    const PointWindow shown = pointsOf({scale.Minimum, scale.Maximum}, from, pointCount);
    if (shown.empty()) {
        scale = AxisScale{};
        return;
    }
    if (to == nullptr) {
        scale.fix(static_cast<double>(shown.first), static_cast<double>(shown.last));
        return;
    }
    const double a = to->at(shown.first);
    const double b = to->at(shown.last);
    scale.fix(std::min(a, b), std::max(a, b));
}

}  // namespace

bool switchBottomAxis(ChartModel& model, std::shared_ptr<const PointTimes> times) {
    const PointTimes* from = model.pointTimes();
    const std::size_t points = model.pointCount();
    if (!model.setPointTimes(std::move(times))) {
        return false;
    }
    const PointTimes* to = model.pointTimes();
    carryOver(model.axes().BottomAxis, from, to, points);
    if (std::optional<ChartAxes> saved = model.savedScales()) {
        carryOver(saved->BottomAxis, from, to, points);
        model.setSavedScales(saved);
    }
    return true;
}

}  // namespace chart
