/*
 * Turns zoom and scroll requests into fixed ranges on the four axes of a ChartModel. Targets come
 * from a percentage, a pixel rectangle or the ranges in force, and zoomToTargets steps through
 * intermediate ranges before fixing the targets themselves. Zooming, scrolling and centring save
 * the axes through saveScales before changing them, so undoZoom restores the state from before the
 * first change and then forgets it. Where a width or a shift overflows a double, the ends are
 * moved by finiteLerp shares instead of plain sums.
 */
#include "ui/chart/model/ChartZoom.h"

#include <cmath>

#include "ui/chart/model/FiniteMath.h"

namespace chart {
namespace {

// d is how far each end moves inward. For 0..100 at percent 110, d = 10, giving 10..90; at percent
// 90, d = -10, giving -10..110.
AxisRange shrunk(AxisRange range, double percent) {
    const double d = (range.maximum - range.minimum) * (percent - 100.0) / 100.0;
    if (std::isfinite(d)) {
        return AxisRange{finiteSum(range.minimum, d), finiteSum(range.maximum, -d)};
    }
    // The width or the step overflowed: move each end by the share of the width,
    // counted from the ends themselves.
    const double share = (percent - 100.0) / 100.0;
    // A share of 0.1 moves the minimum a tenth of the way toward the maximum and the maximum a
    // tenth toward the minimum, without ever forming the width.
    return AxisRange{finiteLerp(range.minimum, range.maximum, share),
                     finiteLerp(range.maximum, range.minimum, share)};
}

// Each end moves on its own: at share 0.5 from 0..100 to 40..60 the range is 20..80.
AxisRange between(AxisRange from, AxisRange to, double share) {
    return AxisRange{finiteLerp(from.minimum, to.minimum, share),
                     finiteLerp(from.maximum, to.maximum, share)};
}

// The values under two pixel positions along one axis, lowest first.
AxisRange valuesUnder(const ScaleMap& map, double from, double to) {
    return AxisRange{map.toValue(from), map.toValue(to)};
}

// Shifts a range by what lies between two pixel positions along its axis.
void shift(AxisScale& scale, const ScaleMap& map, double previous, double current) {
    const AxisRange range = map.values();
    // by is the value difference the pointer moved across. Dragging right one pixel where a pixel
    // is worth 2 gives by = -2, so the range moves 2 down and the grabbed value stays under the
    // pointer.
    const double by = map.toValue(previous) - map.toValue(current);
    if (std::isfinite(by)) {
        scale.fix(finiteSum(range.minimum, by), finiteSum(range.maximum, by));
        return;
    }
    // Wider than the largest double: both ends move by the same share of the width.
    const double share = (map.toValue(previous) / 2 - map.toValue(current) / 2) /
                         halfWidth(range.minimum, range.maximum);
    scale.fix(finiteLerp(range.minimum, range.maximum, share),
              finiteLerp(range.minimum, range.maximum, 1.0 + share));
}

}  // namespace

AxisRanges currentRanges(const ChartModel& model) {
    const ChartAxes& axes = model.axes();
    // The top and right axes carry no series: their data range is empty.
    return AxisRanges{model.bottomRange(), model.leftRange(), axes.TopAxis.resolve(AxisRange{}),
                      axes.RightAxis.resolve(AxisRange{})};
}

AxisRanges percentZoomTargets(const AxisRanges& current, double percent) {
    return AxisRanges{shrunk(current.bottom, percent), shrunk(current.left, percent),
                      shrunk(current.top, percent), shrunk(current.right, percent)};
}

// Horizontal axes take the left then right edge and vertical axes the bottom then top, so a range
// comes out lowest first when values rise rightward and upward.
AxisRanges rectangleZoomTargets(const AxisMaps& maps, double left, double top, double right,
                                double bottom) {
    return AxisRanges{valuesUnder(maps.bottom, left, right), valuesUnder(maps.left, bottom, top),
                      valuesUnder(maps.top, left, right), valuesUnder(maps.right, bottom, top)};
}

AxisRanges rangesBetween(const AxisRanges& from, const AxisRanges& to, double share) {
    return AxisRanges{between(from.bottom, to.bottom, share), between(from.left, to.left, share),
                      between(from.top, to.top, share), between(from.right, to.right, share)};
}

void zoomToTargets(ChartModel& model, const AxisRanges& targets, int frames,
                   const std::function<void()>& showFrame) {
    // Saving before reading the current ranges lets an undo return to the scales from before the
    // first frame. With frames of 1 or less the loop does nothing and the targets are fixed at
    // once; with 4, the axes pass through shares 0.25, 0.5 and 0.75 first.
    saveScales(model);
    const AxisRanges from = currentRanges(model);
    for (int frame = 1; frame < frames; ++frame) {
        fixRanges(model, rangesBetween(from, targets, double(frame) / frames));
        showFrame();
    }
    fixRanges(model, targets);
}

void saveScales(ChartModel& model) {
    // Only the first save since the last undo counts, so repeated zooms and scrolls keep the
    // oldest scales.
    if (!model.savedScales()) {
        model.setSavedScales(model.axes());
    }
}

void fixRanges(ChartModel& model, const AxisRanges& ranges) {
    ChartAxes& axes = model.axes();
    axes.BottomAxis.fix(ranges.bottom.minimum, ranges.bottom.maximum);
    axes.LeftAxis.fix(ranges.left.minimum, ranges.left.maximum);
    axes.TopAxis.fix(ranges.top.minimum, ranges.top.maximum);
    axes.RightAxis.fix(ranges.right.minimum, ranges.right.maximum);
}

bool undoZoom(ChartModel& model) {
    if (!model.savedScales()) {
        return false;
    }
    // All axes are restored at once, and the saved copy is cleared so that the next zoom saves
    // afresh.
    model.axes() = *model.savedScales();
    model.setSavedScales(std::nullopt);
    return true;
}

void scrollAxes(ChartModel& model, const AxisMaps& maps, double previousX, double previousY,
                double currentX, double currentY) {
    // Scales are saved even when the pointer has not moved. A direction is shifted only if it
    // changed, so a purely horizontal drag leaves the vertical axes exactly as they were.
    saveScales(model);
    ChartAxes& axes = model.axes();
    if (currentX != previousX) {
        shift(axes.BottomAxis, maps.bottom, previousX, currentX);
        shift(axes.TopAxis, maps.top, previousX, currentX);
    }
    if (currentY != previousY) {
        shift(axes.LeftAxis, maps.left, previousY, currentY);
        shift(axes.RightAxis, maps.right, previousY, currentY);
    }
}

void centreBottomAxisOn(ChartModel& model, double value) {
    AxisRanges ranges = currentRanges(model);
    // The ends straight from the value, so that the middle is the value itself (to
    // the last digit or so), not the old middle moved by a rounded shift.
    const double half = (ranges.bottom.maximum - ranges.bottom.minimum) / 2.0;
    const AxisRange centred{value - half, value + half};
    // The top axis moves by the same shift as the bottom. Any non-finite end or shift returns
    // early, leaving the model unchanged with nothing saved.
    const double shift = centred.minimum - ranges.bottom.minimum;
    if (!std::isfinite(centred.minimum) || !std::isfinite(centred.maximum) ||
        !std::isfinite(shift) || !std::isfinite(ranges.top.minimum + shift) ||
        !std::isfinite(ranges.top.maximum + shift)) {
        return;
    }
    saveScales(model);
    ranges.bottom = centred;
    ranges.top.minimum += shift;
    ranges.top.maximum += shift;
    fixRanges(model, ranges);
}

DragOutcome leftDragOutcome(double pressX, double pressY, double releaseX, double releaseY) {
    // The negated comparisons also reject NaN distances. A drag must exceed SmallestZoomDragPx on
    // both axes, so press (10,10) to release (40,20) does nothing; only a drag down and to the
    // right zooms in, and any other long enough drag undoes.
    if (!(std::fabs(releaseX - pressX) > SmallestZoomDragPx) ||
        !(std::fabs(releaseY - pressY) > SmallestZoomDragPx)) {
        return DragOutcome::Nothing;
    }
    return releaseX > pressX && releaseY > pressY ? DragOutcome::ZoomIn : DragOutcome::UndoZoom;
}

bool pressStartsGesture(const ChartLayout& layout, const PixelRect& legendBox, int lineHeightPx,
                        double x, double y) {
    const PixelRect& plot = layout.plotArea;
    // In 3D the plot box grows by depthPx upward and rightward.
    const PixelRect plotBox{plot.left, plot.top - layout.depthPx, plot.right + layout.depthPx,
                            plot.bottom};
    if (plotBox.contains(x, y)) {
        return true;
    }
    // The legend blocks only presses outside the plot box, since the plot check comes first.
    if (legendBox.contains(x, y)) {
        return false;
    }
    // The value-axis strip runs from the chart's left edge to the plot's and overhangs by half a
    // line height at the top and bottom. The bottom strip holds the ticks, the gap and one line of
    // labels.
    const PixelRect valueAxis{layout.chartArea.left, plot.top - lineHeightPx / 2, plot.left,
                              plot.bottom + lineHeightPx / 2};
    const PixelRect bottomAxis{plot.left, plot.bottom, plot.right,
                               plot.bottom + TickLengthPx + LabelGapPx + lineHeightPx};
    return valueAxis.contains(x, y) || bottomAxis.contains(x, y);
}

}  // namespace chart
