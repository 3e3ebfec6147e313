#pragma once
// Zooming and scrolling, as changes of the four axes' scales. Nothing here touches
// the points: a zoom fixes axis ranges, which then stay in force through new points,
// paging and 3D until the zoom is undone. The first zoom or scroll step since the
// last undo saves the scales, so that one undo always returns to them. Every range
// fixed here stays finite with its minimum at or below its maximum, whatever the
// values, percentages and pixels: a range that would leave the finite doubles stops
// at the widest finite one.

#include <functional>

#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/ChartModel.h"
#include "ui/chart/model/ScaleMap.h"

namespace chart {

// One range per axis: a zoom's targets, or the ranges in force.
struct AxisRanges {
    AxisRange bottom;
    AxisRange left;
    AxisRange top;
    AxisRange right;
};

// How each axis maps its values to pixels at the chart's current size and ranges.
struct AxisMaps {
    ScaleMap bottom;
    ScaleMap left;
    ScaleMap top;
    ScaleMap right;
};

// The ranges in force, automatic ends taken from the data.
AxisRanges currentRanges(const ChartModel& model);

// The targets of a zoom by a percentage: each range loses (P - 100) percent of its
// width at either end, so 110 keeps the middle 80 percent and 90 widens to 120.
AxisRanges percentZoomTargets(const AxisRanges& current, double percent);

// The targets of a zoom into a rectangle of pixels: the values under its edges.
AxisRanges rectangleZoomTargets(const AxisMaps& maps, double left, double top, double right,
                                double bottom);

// The ranges a part of the way (0 to 1) from one set to another, for animation.
AxisRanges rangesBetween(const AxisRanges& from, const AxisRanges& to, double share);

// Zooms every axis to its target: saves the scales unless some are saved, fixes the
// axes to each of frames - 1 ranges on the way, calling showFrame after each, and
// last to the targets themselves.
void zoomToTargets(ChartModel& model, const AxisRanges& targets, int frames,
                   const std::function<void()>& showFrame);

// Saves the scales unless some are saved already.
void saveScales(ChartModel& model);
// Fixes every axis to its range.
void fixRanges(ChartModel& model, const AxisRanges& ranges);
// Gives every axis back its saved scale and drops the copy; false, changing nothing,
// when none is saved.
bool undoZoom(ChartModel& model);

// Shifts the axes so that what lay under the pointer at the previous position lies
// under it at the current one; saves the scales first.
void scrollAxes(ChartModel& model, const AxisMaps& maps, double previousX, double previousY,
                double currentX, double currentY);

// Shifts the bottom axis (and the top one with it), keeping its width, so that the
// value lies at its middle; saves the scales first, as a scroll does.
void centreBottomAxisOn(ChartModel& model, double value);

// What a left-button drag from one point to another does when released.
enum class DragOutcome { Nothing, ZoomIn, UndoZoom };
DragOutcome leftDragOutcome(double pressX, double pressY, double releaseX, double releaseY);
inline constexpr double SmallestZoomDragPx = 16.0;

// Whether a press can start a zoom or scroll: inside the plot area (in 3D, its whole
// box), on the value axis or its labels, or on the bottom axis or its labels; not on
// the title, the margins, or the legend where it lies outside the plot area.
bool pressStartsGesture(const ChartLayout& layout, const PixelRect& legendBox, int lineHeightPx,
                        double x, double y);

}  // namespace chart
