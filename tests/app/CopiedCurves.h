#pragma once
// The plain way to the window's curves: every point copied with its label, one by
// one. Tests compare the shared curves with these.

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/CurvePoints.h"
#include "data/PointLabel.h"

namespace testing_support {

inline void copySlots(const data::MeasurementStore& store,
                      const std::vector<std::int32_t>& chosenSlots, chart::LineSeries& temperature,
                      chart::LineSeries& humidity, std::string_view timeSeparator) {
    temperature.clear();
    humidity.clear();
    for (std::int32_t slot : chosenSlots) {
        const std::string label = data::PointLabel(store, slot, timeSeparator);
        temperature.add(store.Temperature(slot), label, app::TemperatureRed);
        humidity.add(store.Humidity(slot), label, app::HumidityGreen);
    }
}

}  // namespace testing_support
