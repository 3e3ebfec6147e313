/*
 * Builds the points of both chart curves from a shared measurement store, either over every record
 * or over a chosen list of slots, and hands them to the two line series. Both paths go through
 * pointsOver, which gives each curve a view of a store column, a colour, one shared lazy label
 * source and a summary, the two summaries being computed side by side. The owner pointer passed
 * along keeps the store, and the slot list when there is one, alive for as long as any curve holds
 * its points.
 */
#include "app/CurvePoints.h"

#include "data/PointLabel.h"
#include "data/SideBySide.h"

namespace app {
namespace {

// A point label's characters with '0' wherever a digit stands.
std::string labelShape(const std::string& timeSeparator) {
    // With ":" this gives "00.00.0000 [00:00:00]", the form whose width is measured for every
    // label.
    return "00.00.0000 [00" + timeSeparator + "00" + timeSeparator + "00]";
}

chart::LabelSource labelsOf(const SharedStore& store, const std::string& timeSeparator) {
    return chart::LabelSource{
        [store, timeSeparator](std::size_t slot) {
            return data::PointLabel(*store, static_cast<std::int32_t>(slot), timeSeparator);
        },
        [shape = labelShape(timeSeparator)](const chart::TextMeasure& measure) {
            return chart::narrowestWidthOfShape(shape, measure);
        }};
}

// Both curves over the same values of the store: the owner keeps the store, and
// the chosen slots when there are any, for as long as a curve shows them. The two
// summaries are made side by side.
CurvePoints pointsOver(const std::shared_ptr<const void>& owner, chart::ValueView temperatures,
                       chart::ValueView humidities, const chart::LabelSource& labels) {
    const chart::ValueView* values[] = {&temperatures, &humidities};
    std::shared_ptr<const chart::SeriesSummary> summaries[2];
    // Each task writes only its own element of summaries, so the two tasks share no written state.
    data::runSideBySide(2, 2, [&](std::size_t series) {
        summaries[series] = chart::SeriesSummary::of(*values[series]);
    });
    return CurvePoints{chart::SeriesPoints{owner, temperatures, chart::ColourRuns(TemperatureRed),
                                           labels, summaries[0]},
                       chart::SeriesPoints{owner, humidities, chart::ColourRuns(HumidityGreen),
                                           labels, summaries[1]}};
}

}  // namespace

CurvePoints pointsOfAllRecords(const SharedStore& store, const std::string& timeSeparator) {
    const auto count = static_cast<std::size_t>(store->RecordCount());
    // The store itself is the owner here, since the views point only into its columns.
    return pointsOver(store, chart::ValueView(store->TemperatureColumn(), 1, count),
                      chart::ValueView(store->HumidityColumn(), 1, count),
                      labelsOf(store, timeSeparator));
}

CurvePoints pointsOfSlots(const SharedStore& store, const SharedSlots& chosenSlots,
                          const std::string& timeSeparator) {
    const std::vector<std::int32_t>& chosen = *chosenSlots;
    // The owner pairs the store and the slot vector, because each view points into both: one of
    // the store's columns and the vector's data().
    const auto owner =
        std::make_shared<const std::pair<SharedStore, SharedSlots>>(store, chosenSlots);
    return pointsOver(owner,
                      chart::ValueView(store->TemperatureColumn(), chosen.data(), chosen.size()),
                      chart::ValueView(store->HumidityColumn(), chosen.data(), chosen.size()),
                      labelsOf(store, timeSeparator));
}

// The points are taken by value and moved into the series, so the argument is emptied.
void showCurves(CurvePoints points, chart::LineSeries& temperature, chart::LineSeries& humidity) {
    temperature.show(std::move(points.temperature));
    humidity.show(std::move(points.humidity));
}

}  // namespace app
