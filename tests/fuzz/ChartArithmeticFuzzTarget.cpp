// The chart's arithmetic with hostile numbers: axis ranges from the data, paging,
// zoom by a percentage, rectangle zoom, scrolling, animation frames and undo, then
// tick steps, the layout and the point-label rules at random sizes. After every
// step each axis must be finite with its minimum at or below its maximum, and the
// counts of ticks and labels must stay bounded. Value texts must read as the
// decimal conversion writes them.
#include <cmath>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ui/chart/model/ChartLayout.h"
#include "ui/chart/model/ChartModel.h"
#include "ui/chart/model/ChartZoom.h"
#include "ui/chart/model/LabelLayout.h"
#include "ui/chart/model/TickRule.h"
#include "ui/chart/model/ValueFormat.h"

namespace {

// Every series and point takes this colour; the checks never look at colour.
constexpr chart::Rgb Red{255, 0, 0};
// Upper bound for each pixel width, height and label width drawn from the input.
constexpr int LargestWidgetPx = 16'777'215;

// Finite ordinary numbers, huge and tiny ones, and the values that are not finite.
double anyValue(FuzzInput& input) {
    // Four kinds of value: any bit pattern, a moderate range, multiples from -3 to 3 of the
    // smallest subnormal (zero included), or a listed edge value such as NaN, an infinity, the
    // largest finite doubles or a signed zero.
    switch (input.integerIn(0, 3)) {
        case 0:
            return input.anyDouble();
        case 1:
            return input.doubleIn(-1000.0, 1000.0);
        case 2:
            return input.integerIn(-3, 3) * std::ldexp(1.0, -1074);
        default:
            return input.pick({std::nan(""), HUGE_VAL, -HUGE_VAL, 1.7976931348623157e308,
                               -1.7976931348623157e308, 0.0, -0.0, 1e308, 1e-308});
    }
}

// Equal minimum and maximum pass.
bool finiteAndOrdered(chart::AxisRange range) {
    return std::isfinite(range.minimum) && std::isfinite(range.maximum) &&
           range.minimum <= range.maximum;
}

// All four axes are checked, whether or not a series uses them.
void checkRanges(const chart::ChartModel& model) {
    const chart::AxisRanges ranges = chart::currentRanges(model);
    FUZZ_CHECK(finiteAndOrdered(ranges.bottom));
    FUZZ_CHECK(finiteAndOrdered(ranges.left));
    FUZZ_CHECK(finiteAndOrdered(ranges.top));
    FUZZ_CHECK(finiteAndOrdered(ranges.right));
}

// Each range maps onto the widget half a pixel in from each edge; vertical axes run from
// height-0.5 up to 0.5, so larger values lie higher.
chart::AxisMaps mapsOf(const chart::ChartModel& model, double width, double height) {
    const chart::AxisRanges ranges = chart::currentRanges(model);
    return chart::AxisMaps{chart::ScaleMap(ranges.bottom, 0.5, width - 0.5),
                           chart::ScaleMap(ranges.left, height - 0.5, 0.5),
                           chart::ScaleMap(ranges.top, 0.5, width - 0.5),
                           chart::ScaleMap(ranges.right, height - 0.5, 0.5)};
}

// A value's text from integer thousandths is the decimal conversion's.
void checkValueText(double value) {
    // The same separators the tick labels are checked with.
    const chart::NumberSeparators separators{",", "."};
    FUZZ_CHECK(chart::formatValue(value, separators) ==
               chart::formatValueByConversion(value, separators));
}

// The step must be finite and non-negative; the ticks it gives must be finite, strictly ascending
// and at most 10,000.
void checkTicks(chart::AxisRange range, double lengthPx, double labelHeightPx) {
    const double step = chart::valueAxisStep(range, lengthPx, labelHeightPx);
    FUZZ_CHECK(step >= 0.0 && std::isfinite(step));
    const std::vector<double> ticks = chart::tickValues(range, step);
    FUZZ_CHECK(ticks.size() <= 10'000);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        FUZZ_CHECK(std::isfinite(ticks[i]));
        FUZZ_CHECK(i == 0 || ticks[i] > ticks[i - 1]);
        // Each label stays short whatever the value: -999,999,999,999,999.999 at most.
        FUZZ_CHECK(chart::formatValue(ticks[i], {",", "."}).size() <= 24);
        checkValueText(ticks[i]);
    }
}

// Centres never decrease, since each advance is 0 to 50, and every width is at least narrowest,
// the bound the quick selection is given. The quick selection must match the plain one, start at
// index 0 and ascend strictly.
void checkLabels(FuzzInput& input) {
    const std::size_t count = input.integerIn<std::size_t>(1, 300);
    std::vector<double> centres;
    std::vector<double> widths;
    double centre = input.doubleIn(-1e6, 1e6);
    const double narrowest = input.doubleIn(0.5, 200.0);
    for (std::size_t i = 0; i < count; ++i) {
        centre += input.doubleIn(0.0, 50.0);
        centres.push_back(centre);
        widths.push_back(narrowest + input.doubleIn(0.0, 300.0));
    }
    const auto centreOf = [&](std::size_t i) { return centres[i]; };
    const auto widthOf = [&](std::size_t i) { return widths[i]; };
    const std::vector<std::size_t> plain =
        chart::selectBottomLabels(0, count - 1, centreOf, widthOf);
    const std::vector<std::size_t> quick =
        chart::selectBottomLabelsQuickly(0, count - 1, centreOf, widthOf, narrowest);
    FUZZ_CHECK(plain == quick);
    FUZZ_CHECK(!plain.empty() && plain.front() == 0 && plain.size() <= count);
    for (std::size_t i = 1; i < plain.size(); ++i) {
        FUZZ_CHECK(plain[i] > plain[i - 1]);
    }
}

// Sizes may be zero; the label-width callback returns one value for every rectangle. The plot area
// must not come out negative, and its height and width then drive the tick checks of the left and
// bottom ranges.
void checkLayout(FuzzInput& input, const chart::ChartModel& model) {
    chart::LayoutRequest request;
    request.widthPx = input.integerIn(0, LargestWidgetPx);
    request.heightPx = input.integerIn(0, LargestWidgetPx);
    request.titleLineCount = input.integerIn<std::size_t>(0, 1000);
    request.lineHeightPx = input.integerIn(0, 200);
    request.view3D = input.yes();
    request.seriesCount = 2;
    const int labelWidth = input.integerIn(0, LargestWidgetPx);
    const chart::ChartLayout layout =
        chart::layoutChart(request, [&](const chart::PixelRect&) { return labelWidth; });
    const chart::PixelRect& plot = layout.plotArea;
    FUZZ_CHECK(plot.width() >= 0 && plot.height() >= 0);
    checkTicks(model.leftRange(), plot.height(), request.lineHeightPx);
    checkTicks(model.bottomRange(), plot.width(), input.doubleIn(1.0, 500.0));
}

}  // namespace

// Two series of up to 64 points; humidity gets a point only on a yes, so the series can differ in
// length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    chart::ChartModel model;
    chart::ChartSeries& temperature = model.addSeries("t", Red);
    chart::ChartSeries& humidity = model.addSeries("h", Red);
    const int points = input.integerIn(0, 64);
    for (int i = 0; i < points; ++i) {
        const double value = anyValue(input);
        checkValueText(value);
        temperature.add(value, "x", Red);
        if (input.yes()) {
            humidity.add(anyValue(input), "x", Red);
        }
    }
    // Ranges built from the data alone must already hold before any zoom.
    checkRanges(model);

    // Width and height stay fixed for the run; rectangle zoom and scrolling map through them.
    const double width = input.doubleIn(1.0, double(LargestWidgetPx));
    const double height = input.doubleIn(1.0, double(LargestWidgetPx));
    // At most 32 steps, stopping once the bytes run out, after which every choice would be the
    // smallest.
    for (int step = 0; step < 32 && input.remaining() > 0; ++step) {
        switch (input.integerIn(0, 7)) {
            case 0:
                // Zoom by any percentage, NaN and infinities included.
                chart::fixRanges(
                    model, chart::percentZoomTargets(chart::currentRanges(model), anyValue(input)));
                break;
            case 1:
                chart::fixRanges(model, chart::rectangleZoomTargets(
                                            mapsOf(model, width, height), anyValue(input),
                                            anyValue(input), anyValue(input), anyValue(input)));
                break;
            case 2:
                chart::scrollAxes(model, mapsOf(model, width, height), anyValue(input),
                                  anyValue(input), anyValue(input), anyValue(input));
                break;
            // An animated zoom: five in-between frames at 1/6 to 5/6, each checked, then the
            // scales are saved before the final target is fixed; case 4 undoes.
            case 3: {
                const chart::AxisRanges from = chart::currentRanges(model);
                const chart::AxisRanges to = chart::percentZoomTargets(from, anyValue(input));
                for (int frame = 1; frame < 6; ++frame) {
                    chart::fixRanges(model, chart::rangesBetween(from, to, frame / 6.0));
                    checkRanges(model);
                }
                chart::saveScales(model);
                chart::fixRanges(model, to);
                break;
            }
            case 4:
                chart::undoZoom(model);
                break;
            case 5:
                // Zero points per page is included.
                model.setMaxPointsPerPage(input.integerIn(0, 1'000'000));
                break;
            case 6:
                model.setView3D(input.yes());
                break;
            default: {
                // The bottom or left scale is fixed to any two values, possibly reversed or not
                // finite.
                chart::AxisScale& scale =
                    input.yes() ? model.axes().BottomAxis : model.axes().LeftAxis;
                scale.fix(anyValue(input), anyValue(input));
                break;
            }
        }
        // The invariant is checked after every step, not just at the end.
        checkRanges(model);
    }
    // Layout and labels run last, on the model's final ranges.
    checkLayout(input, model);
    checkLabels(input);
    return 0;
}
