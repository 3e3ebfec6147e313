/*
 * Builds the display texts of the two series: each one's name and unit, the heading that joins
 * them, and the dew point's unit.
 */
#include "app/SeriesTexts.h"

namespace app {

QString seriesName(data::Series series) {
    return series == data::Series::Temperature ? QStringLiteral("Temperature")
                                               : QStringLiteral("Humidity");
}

QString seriesUnit(data::Series series) {
    // Temperature uses the dew point's unit, so a change to dewPointUnit changes both.
    return series == data::Series::Temperature ? dewPointUnit() : QStringLiteral("%RH");
}

QString seriesHeading(data::Series series) {
    return QStringLiteral("%1 (%2)").arg(seriesName(series), seriesUnit(series));
}

QString dewPointUnit() {
    return QStringLiteral("\u00b0C");
}

}  // namespace app
