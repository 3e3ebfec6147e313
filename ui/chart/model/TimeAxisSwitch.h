#pragma once
// Switching the bottom axis between counting points and counting time keeps what
// was shown: a zoomed range (and the one an undo returns to) is carried over as the
// range of the same points.

#include <memory>

#include "ui/chart/model/ChartModel.h"

namespace chart {

// Gives the model its points' times (or none, to count points again); says whether
// anything changed.
bool switchBottomAxis(ChartModel& model, std::shared_ptr<const PointTimes> times);

}  // namespace chart
