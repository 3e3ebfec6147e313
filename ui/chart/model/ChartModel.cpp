/*
 * Implements the model's settings and the ranges its data gives. Each setter reports whether the
 * value changed. automaticBottomRange picks point times or point indices, and either the whole
 * data or the first page. automaticLeftRange runs from zero to the highest value or limit.
 */
#include "ui/chart/model/ChartModel.h"

#include <cmath>
#include <limits>

#include <algorithm>
#include <stdexcept>

namespace chart {

ChartSeries& ChartModel::addSeries(std::string title, Rgb colour, MarkStyle initialMarkStyle) {
    return series_.emplace_back(std::move(title), colour, initialMarkStyle);
}

bool ChartModel::setView3D(bool on) {
    const bool changed = on != view3D_;
    view3D_ = on;
    return changed;
}

bool ChartModel::setMaxPointsPerPage(int points) {
    if (points < 0) {
        throw std::invalid_argument("MaxPointsPerPage must be >= 0");
    }
    const bool changed = points != maxPointsPerPage_;
    maxPointsPerPage_ = points;
    return changed;
}

// The longest series sets the count, so a model with no series counts 0.
std::size_t ChartModel::pointCount() const {
    std::size_t points = 0;
    for (const ChartSeries& series : series_) {
        points = std::max(points, series.size());
    }
    return points;
}

bool ChartModel::setPointTimes(std::shared_ptr<const PointTimes> times) {
    const bool changed = times != times_;
    times_ = std::move(times);
    return changed;
}

AxisRange ChartModel::automaticBottomRange() const {
    // pointTimes() is null unless there is exactly one time per point, so mismatched times fall
    // back to the X = i indices.
    if (const PointTimes* times = pointTimes()) {
        return maxPointsPerPage_ <= 0
                   ? times->span()
                   : times->firstPoints(static_cast<std::size_t>(maxPointsPerPage_));
    }
    if (maxPointsPerPage_ <= 0) {
        const std::size_t points = pointCount();
        return AxisRange{0.0, points == 0 ? 0.0 : static_cast<double>(points - 1)};
    }
    // The first page of the first series; a short page keeps the spacing of a full
    // one, so its points take only their share of the axis.
    const std::size_t points = series_.empty() ? 0 : series_.front().size();
    if (points == 0) {
        return AxisRange{};
    }
    const auto perPage = static_cast<std::size_t>(maxPointsPerPage_);
    if (points >= perPage) {
        return AxisRange{0.0, static_cast<double>(perPage - 1)};
    }
    const double lastX = static_cast<double>(points - 1);
    // Example: 5 points on a 10-point page give 0 to 4 * 10 / 5 = 8, so the points take half the
    // axis.
    return AxisRange{0.0, lastX * maxPointsPerPage_ / static_cast<double>(points)};
}

AxisRange ChartModel::automaticLeftRange() const {
    // Starting from 0 means data that is all negative or not finite still gives a range that
    // begins and ends at 0.
    double largest = 0.0;
    double highestLimit = -std::numeric_limits<double>::infinity();
    for (const ChartSeries& series : series_) {
        if (series.hasFiniteValue()) {
            largest = std::max(largest, series.largestFiniteValue());
        }
        for (const double limit : series.limits()) {
            if (std::isfinite(limit)) {
                highestLimit = std::max(highestLimit, limit);
            }
        }
    }
    // A limit beyond the data is still drawn, with a little room above it so that its
    // dashed line does not lie under the frame. Without limits, the data alone.
    if (highestLimit >= largest) {
        // Without a finite limit highestLimit stays negative infinity and never wins. A limit of
        // 100 gives 103, and a limit of 0 gives 0.03, because the room is at least 3 percent of 1.
        constexpr double Room = 0.03;
        largest = highestLimit + std::max(std::fabs(highestLimit), 1.0) * Room;
    }
    return AxisRange{0.0, largest};
}

// Earlier series too short for the index pass the label on to later, longer ones.
const ChartSeries* ChartModel::labelSeriesAt(std::size_t index) const {
    for (const ChartSeries& series : series_) {
        if (index < series.size()) {
            return &series;
        }
    }
    return nullptr;
}

std::string ChartModel::labelAt(std::size_t index) const {
    const ChartSeries* series = labelSeriesAt(index);
    return series ? series->label(index) : std::string();
}

}  // namespace chart
