#include "app/SummaryTexts.h"

#include "data/PointLabel.h"

namespace app {
namespace {

QString withSlotLabel(const char* prefix, const data::MeasurementStore& store, std::int32_t slot,
                      std::string_view timeSeparator) {
    QString text = QString::fromLatin1(prefix);
    // A file without records has no first or last timestamp to show.
    if (store.RecordCount() > 0) {
        text += QString::fromStdString(data::PointLabel(store, slot, timeSeparator));
    }
    return text;
}

}  // namespace

QString recordCountText(std::int32_t count) {
    return QStringLiteral("Ukupno tacaka: ") + QString::number(count);
}

QString loadStartText(const data::MeasurementStore& store, std::string_view timeSeparator) {
    return withSlotLabel("Start: ", store, 1, timeSeparator);
}

QString loadEndText(const data::MeasurementStore& store, std::string_view timeSeparator) {
    return withSlotLabel("End  : ", store, store.RecordCount(), timeSeparator);
}

QString filterStartText(const data::MeasurementStore& store, std::int32_t slot,
                        std::string_view timeSeparator) {
    return withSlotLabel("Start: ", store, slot, timeSeparator);
}

// The filter writes its own end line: one blank before the colon, none after.
QString filterEndText(const data::MeasurementStore& store, std::int32_t slot,
                      std::string_view timeSeparator) {
    return withSlotLabel("End :", store, slot, timeSeparator);
}

}  // namespace app
