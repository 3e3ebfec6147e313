#pragma once
// How the commands beside the design's window name the two series, written once:
// the statistics, the limits, the tooltip's notes and every file made from them.

#include <QString>

#include "data/Excursions.h"

namespace app {

// "Temperature", "Humidity".
QString seriesName(data::Series series);
// "°C", "%RH".
QString seriesUnit(data::Series series);
// "Temperature (°C)", "Humidity (%RH)".
QString seriesHeading(data::Series series);
// The unit of a dew point, which is a temperature: "°C".
QString dewPointUnit();

}  // namespace app
