#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/MeasurementStore.h"
#include "ui/chart/LineSeries.h"

namespace app {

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

// The plain way to the same curves: every point copied with its label. Tests
// compare the shared curves with these.
void copySlots(const data::MeasurementStore& store, const std::vector<std::int32_t>& chosenSlots,
               chart::LineSeries& temperature, chart::LineSeries& humidity,
               std::string_view timeSeparator);

// The three summary lines after a load.
QString recordCountText(std::int32_t count);
QString loadStartText(const data::MeasurementStore& store, std::string_view timeSeparator);
QString loadEndText(const data::MeasurementStore& store, std::string_view timeSeparator);

// The first and last lines after a group filter that matched the given slot.
QString filterStartText(const data::MeasurementStore& store, std::int32_t slot,
                        std::string_view timeSeparator);
QString filterEndText(const data::MeasurementStore& store, std::int32_t slot,
                      std::string_view timeSeparator);

}  // namespace app
