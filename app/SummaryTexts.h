#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

#include "data/MeasurementStore.h"

namespace app {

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
