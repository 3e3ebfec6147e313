#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/MeasurementStore.h"
#include "ui/chart/LineSeries.h"

namespace app {

// The curves' colours: every temperature point pure red, every humidity point dark
// green, as the series themselves.
inline constexpr chart::Rgb TemperatureRed{255, 0, 0};
inline constexpr chart::Rgb HumidityGreen{0, 128, 0};

using SharedStore = std::shared_ptr<const data::MeasurementStore>;
using SharedSlots = std::shared_ptr<const std::vector<std::int32_t>>;

// What both curves show: temperature in red, humidity in dark green, each point
// labelled with its slot's date and time. The curves read the store's columns in
// place and make a label only when asked; their summaries are made here, two at a
// time, so that showing the curves takes no more memory and cannot fail.
struct CurvePoints {
    chart::SeriesPoints temperature;
    chart::SeriesPoints humidity;
};

// Every stored record, in slot order.
CurvePoints pointsOfAllRecords(const SharedStore& store, const std::string& timeSeparator);
// The given slots, in the given order.
CurvePoints pointsOfSlots(const SharedStore& store, const SharedSlots& chosenSlots,
                          const std::string& timeSeparator);
void showCurves(CurvePoints points, chart::LineSeries& temperature, chart::LineSeries& humidity);

}  // namespace app
