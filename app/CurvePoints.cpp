#include "app/CurvePoints.h"

#include <future>

#include "data/PointLabel.h"

namespace app {
namespace {

// A point label's characters with '0' wherever a digit stands.
std::string labelShape(const std::string& timeSeparator) {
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
// the chosen slots when there are any, for as long as a curve shows them. The
// humidity's summary is made on a thread of its own while the temperature's is
// made here.
CurvePoints pointsOver(const std::shared_ptr<const void>& owner, chart::ValueView temperatures,
                       chart::ValueView humidities, const chart::LabelSource& labels) {
    auto humiditySummary = std::async(
        std::launch::async, [humidities] { return chart::SeriesSummary::of(humidities); });
    auto temperatureSummary = chart::SeriesSummary::of(temperatures);
    return CurvePoints{chart::SeriesPoints{owner, temperatures, chart::ColourRuns(TemperatureRed),
                                           labels, temperatureSummary},
                       chart::SeriesPoints{owner, humidities, chart::ColourRuns(HumidityGreen),
                                           labels, humiditySummary.get()}};
}

}  // namespace

CurvePoints pointsOfAllRecords(const SharedStore& store, const std::string& timeSeparator) {
    const auto count = static_cast<std::size_t>(store->RecordCount());
    return pointsOver(store, chart::ValueView(store->TemperatureColumn(), 1, count),
                      chart::ValueView(store->HumidityColumn(), 1, count),
                      labelsOf(store, timeSeparator));
}

CurvePoints pointsOfSlots(const SharedStore& store, const SharedSlots& chosenSlots,
                          const std::string& timeSeparator) {
    const std::vector<std::int32_t>& chosen = *chosenSlots;
    const auto owner =
        std::make_shared<const std::pair<SharedStore, SharedSlots>>(store, chosenSlots);
    return pointsOver(owner,
                      chart::ValueView(store->TemperatureColumn(), chosen.data(), chosen.size()),
                      chart::ValueView(store->HumidityColumn(), chosen.data(), chosen.size()),
                      labelsOf(store, timeSeparator));
}

void showCurves(CurvePoints points, chart::LineSeries& temperature, chart::LineSeries& humidity) {
    temperature.show(std::move(points.temperature));
    humidity.show(std::move(points.humidity));
}

}  // namespace app
