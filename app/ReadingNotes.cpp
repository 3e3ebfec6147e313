/*
 * Turns one shown reading into tooltip notes. The position is mapped to its slot, and that slot's
 * temperature and humidity are read from the store. A note is added for each series beyond one of
 * its limits, then a dew point note when it is finite.
 */
#include "app/ReadingNotes.h"

#include <cmath>

#include "app/SeriesTexts.h"
#include "data/ReadingStatistics.h"
#include "data/ShownFigures.h"

namespace app {

QStringList readingNotes(const data::ReadingSequence& sequence, std::size_t position,
                         const BothLimits& limits, const chart::NumberSeparators& separators) {
    if (position >= sequence.size()) {
        return {};
    }
    auto text = [&separators](double value) {
        return QString::fromStdString(chart::formatValue(value, separators));
    };
    const std::int32_t slot = sequence.slotAt(position);
    const data::MeasurementStore& store = sequence.store();
    // The values are ordered temperature then humidity, which must match what indexOf gives for
    // each series, since the values and limits are indexed by it.
    const double values[] = {store.Temperature(slot), store.Humidity(slot)};
    QStringList notes;
    for (const data::Series series : data::BothSeries) {
        const std::size_t i = data::indexOf(series);
        const data::Beyond beyond = data::beyondOf(values[i], limits[i]);
        // A value within its limits adds no note, so a reading inside both adds only the dew
        // point.
        if (beyond == data::Beyond::Within) {
            continue;
        }
        const bool above = beyond == data::Beyond::Above;
        notes << QStringLiteral("%1 %2 the %3 limit (%4 %5)")
                     .arg(seriesName(series),
                          above ? QStringLiteral("above") : QStringLiteral("below"),
                          above ? QStringLiteral("high") : QStringLiteral("low"),
                          text(above ? *limits[i].high : *limits[i].low), seriesUnit(series));
    }
    const double dew = data::dewPoint(values[0], values[1]);
    // A dew point that is not finite adds no note, so the list may be empty.
    if (std::isfinite(dew)) {
        notes << QStringLiteral("Dew point (%1): %2").arg(dewPointUnit(), text(dew));
    }
    return notes;
}

}  // namespace app
