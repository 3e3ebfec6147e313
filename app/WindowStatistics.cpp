// The statistics window and the limits beside the design's window: what the chart
// shows, described again whenever that changes; limits drawn on the chart, counted
// in the statistics and found again by the excursion commands.
#include <QLocale>
#include <QSettings>
#include <array>
#include <cmath>
#include <exception>
#include <thread>

#include "app/LocaleTexts.h"
#include "app/MainWindow.h"

namespace app {
namespace {

constexpr data::Series SeriesOrder[] = {data::Series::Temperature, data::Series::Humidity};
const char* const SeriesNames[] = {"Temperature", "Humidity"};
const char* const SeriesUnits[] = {"\u00b0C", "%RH"};

// Both the organisation and the application name are "dtsviewer", so every call opens the same
// store; loadLimits reads from it and editLimits writes to it.
QSettings limitSettings() {
    return QSettings(QStringLiteral("dtsviewer"), QStringLiteral("dtsviewer"));
}

// Makes keys such as "Limits/TemperatureLow" or "Limits/HumidityHigh" from the series index (0 or
// 1) and the end's name.
QString limitKey(int series, const char* which) {
    return QStringLiteral("Limits/%1%2")
        .arg(QLatin1String(SeriesNames[series]), QLatin1String(which));
}

// A key that is absent, is not a number, or holds an infinite or NaN value gives no limit at all,
// so that end is left unset rather than set to zero.
std::optional<double> storedLimit(const QSettings& settings, const QString& key) {
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

// Summaries worked out for one store and one chosen group of slots; the shared pointers keep that
// store and group alive as long as the summaries that refer to them.
struct TForm1::ShownIndexes {
    std::shared_ptr<const data::MeasurementStore> store;
    std::shared_ptr<const std::vector<std::int32_t>> chosenSlots;
    std::unique_ptr<data::StatisticsIndex> statistics;
    std::array<std::unique_ptr<data::ExcursionIndex>, 2> excursions;
    // The limits each excursion index was built with, compared with limits_ to tell whether the
    // index is stale.
    std::array<data::Limits, 2> excursionLimits;
};

TForm1::~TForm1() = default;

// Compares the pointers, not the contents, so a store or slot list that is replaced counts as a
// change even when it holds the same readings.
bool TForm1::indexesShowNow() const {
    return indexes_ && indexes_->store == measurements_.MeasurementStore &&
           indexes_->chosenSlots == chosenSlots_;
}

// Rebuilds the whole set when the store or group changed, then brings each series' excursion index
// up to date with limits_; the statistics index is left for updateStatistics to build on demand.
TForm1::ShownIndexes& TForm1::shownIndexes() {
    if (!indexesShowNow()) {
        indexes_.reset();  // its store may go with it
        indexes_ = std::make_shared<ShownIndexes>();
        indexes_->store = measurements_.MeasurementStore;
        indexes_->chosenSlots = chosenSlots_;
    }
    ShownIndexes& shown = *indexes_;
    // The two series' excursions are found side by side.
    std::vector<std::thread> finders;
    std::exception_ptr failures[2];
    // A series with no limit loses its index; a series whose limits differ from those of its
    // index, or that has no index, gets a new index built on its own thread.
    for (int series = 0; series < 2; ++series) {
        if (!limits_[series].any()) {
            shown.excursions[series].reset();
        } else if (!shown.excursions[series] ||
                   !(shown.excursionLimits[series] == limits_[series])) {
            shown.excursions[series].reset();
            shown.excursionLimits[series] = limits_[series];
            // Each finder writes only its own series' index and failure slot, so the two threads
            // never touch the same element.
            finders.emplace_back([&shown, &failures, series] {
                try {
                    shown.excursions[series] = std::make_unique<data::ExcursionIndex>(
                        *shown.store, shown.chosenSlots.get(), SeriesOrder[series],
                        shown.excursionLimits[series]);
                } catch (...) {
                    failures[series] = std::current_exception();
                }
            });
        }
    }
    // All finders must end before leaving this function, since they hold references to shown and
    // to the local failures array.
    for (std::thread& finder : finders) {
        finder.join();
    }
    // A failed series is left with no index and default limits, so the next call builds it again,
    // before the failure reaches the caller.
    for (int series = 0; series < 2; ++series) {
        if (failures[series]) {
            shown.excursions[series].reset();
            shown.excursionLimits[series] = {};
            std::rethrow_exception(failures[series]);
        }
    }
    return shown;
}

void TForm1::showStatistics() {
    if (statisticsWindow == nullptr) {
        statisticsWindow = new StatisticsWindow(this);
        // The commands that follow excursions, or change what is counted, work from
        // the statistics window too, where a user watches their effect.
        statisticsWindow->addActions(
            {nextExcursionAction, previousExcursionAction, limitsAction, reloadAction});
        // A zero-interval single-shot timer: starting it again before it fires leaves one timeout
        // pending, so several changes in one pass of the event loop cost one update.
        statisticsTimer_.setSingleShot(true);
        statisticsTimer_.setInterval(0);
    }
    updateStatistics();
    statisticsWindow->show();
    statisticsWindow->raise();
    statisticsWindow->activateWindow();
}

void TForm1::scheduleStatistics() {
    // Summaries of a store or a group no longer shown are let go at once, with the
    // store they keep alive.
    if (indexes_ && !indexesShowNow()) {
        indexes_.reset();
    }
    // A hidden or never opened window is not updated; showStatistics brings it up to date when it
    // is opened.
    if (statisticsWindow != nullptr && statisticsWindow->isVisible()) {
        statisticsTimer_.start();
    }
}

void TForm1::updateStatistics() {
    if (statisticsWindow == nullptr) {
        return;
    }
    ShownIndexes& shown = shownIndexes();
    // Built once per set of indexes; a new store or group starts a new set, and with it a new
    // statistics index.
    if (!shown.statistics) {
        shown.statistics =
            std::make_unique<data::StatisticsIndex>(*shown.store, shown.chosenSlots.get());
    }
    const data::ShownReadings readings = shownReadings();
    SeriesExcursions excursions[2];
    // The limits go into the table even for a series with no index, which then shows no
    // excursions.
    for (int series = 0; series < 2; ++series) {
        excursions[series].limits = limits_[series];
        if (shown.excursions[series]) {
            excursions[series].excursions =
                shown.excursions[series]->of(readings.first, readings.last);
        }
    }
    statisticsWindow->showTable(statisticsTable(shown.statistics->of(readings.first, readings.last),
                                                excursions[0], excursions[1], *shown.store,
                                                chart->separators(), timeSeparatorOf(QLocale())));
}

QStringList TForm1::readingNotes(std::size_t index) const {
    const data::MeasurementStore& store = *measurements_.MeasurementStore;
    // Without a chosen group every record of the store is shown, and index i stands for slot i +
    // 1: index 0 is slot 1.
    const std::size_t count =
        chosenSlots_ ? chosenSlots_->size() : static_cast<std::size_t>(store.RecordCount());
    if (index >= count) {
        return {};
    }
    const std::int32_t slot =
        chosenSlots_ ? (*chosenSlots_)[index] : static_cast<std::int32_t>(index + 1);
    auto text = [this](double value) {
        return QString::fromStdString(chart::formatValue(value, chart->separators()));
    };
    QStringList notes;
    const double values[] = {store.Temperature(slot), store.Humidity(slot)};
    for (int series = 0; series < 2; ++series) {
        const data::Limits& limits = limits_[series];
        // At most one note per series, naming the end it crossed and that end's value with the
        // series unit.
        const data::Beyond beyond = data::beyondOf(values[series], limits);
        if (beyond != data::Beyond::Within) {
            const bool above = beyond == data::Beyond::Above;
            notes << QStringLiteral("%1 %2 the %3 limit (%4 %5)")
                         .arg(QLatin1String(SeriesNames[series]),
                              above ? QStringLiteral("above") : QStringLiteral("below"),
                              above ? QStringLiteral("high") : QStringLiteral("low"),
                              text(above ? *limits.high : *limits.low),
                              QString::fromUtf8(SeriesUnits[series]));
        }
    }
    // Left out when the dew point cannot be worked out from the reading's temperature and
    // humidity.
    const double dew = data::dewPoint(values[0], values[1]);
    if (std::isfinite(dew)) {
        notes << QStringLiteral("Dew point (\u00b0C): ") + text(dew);
    }
    return notes;
}

void TForm1::loadLimits() {
    const QSettings settings = limitSettings();
    data::Limits loaded[2];
    for (int series = 0; series < 2; ++series) {
        loaded[series] = {storedLimit(settings, limitKey(series, "Low")),
                          storedLimit(settings, limitKey(series, "High"))};
    }
    setLimits(loaded[0], loaded[1]);
}

void TForm1::editLimits() {
    limitsDialog->setLimits(limits_[0], limits_[1]);
    if (limitsDialog->exec() != QDialog::Accepted) {
        return;
    }
    setLimits(limitsDialog->temperatureLimits(), limitsDialog->humidityLimits());
    QSettings settings = limitSettings();
    for (int series = 0; series < 2; ++series) {
        // Unset ends are removed rather than stored, so loadLimits reads them back as no limit.
        const std::pair<const char*, std::optional<double>> ends[] = {
            {"Low", limits_[series].low}, {"High", limits_[series].high}};
        for (const auto& [which, limit] : ends) {
            if (limit) {
                settings.setValue(limitKey(series, which), *limit);
            } else {
                settings.remove(limitKey(series, which));
            }
        }
    }
}

void TForm1::setLimits(const data::Limits& temperature, const data::Limits& humidity) {
    limits_[0] = temperature;
    limits_[1] = humidity;
    std::vector<chart::ChartModel::LimitLine> lines;
    for (std::size_t series = 0; series < 2; ++series) {
        // Each set end becomes one line on the chart, tagged with its series: two series with both
        // ends set give four lines.
        for (const std::optional<double>& limit : {limits_[series].low, limits_[series].high}) {
            if (limit) {
                lines.push_back({*limit, series});
            }
        }
    }
    chart->setLimitLines(std::move(lines));
    // The new limits differ from those the excursion indexes were built with, so the next update
    // rebuilds those indexes.
    scheduleStatistics();
}

void TForm1::nextExcursion() {
    moveToExcursion(true);
}

void TForm1::previousExcursion() {
    moveToExcursion(false);
}

void TForm1::moveToExcursion(bool forward) {
    const chart::AxisRange shown = chart->model().bottomRange();
    const double middle = (shown.minimum + shown.maximum) / 2.0;
    // The reading nearest the middle of the shown bottom range, never below 0.
    const auto here = static_cast<std::size_t>(std::max(0.0, std::round(middle)));
    ShownIndexes& indexes = shownIndexes();
    std::optional<std::size_t> target;
    bool anyLimits = false;
    for (const auto& excursions : indexes.excursions) {
        if (!excursions) {
            continue;
        }
        anyLimits = true;
        // From the middle itself when it lies between two readings.
        const std::optional<std::size_t> start =
            forward ? excursions->nextStart(middle < double(here) ? here - 1 : here)
                    : excursions->previousStart(middle > double(here) ? here + 1 : here);
        // Of both series, the nearest start in the chosen direction wins: the smallest start going
        // forward, the largest going back.
        if (start && (!target || (forward ? *start < *target : *start > *target))) {
            target = start;
        }
    }
    if (target) {
        chart->centreBottomAxisOn(static_cast<double>(*target));
        // A notice from an earlier search that found nothing is cleared once one is found.
        if (statisticsWindow != nullptr) {
            statisticsWindow->setNotice(QString());
        }
        return;
    }
    // Opens the window first if needed, since the notice can only be shown there.
    showStatistics();
    statisticsWindow->setNotice(
        !anyLimits ? QStringLiteral("No limits are set: \u201cLimits\u2026\u201d sets them.")
        : forward  ? QStringLiteral("No excursion after this one.")
                   : QStringLiteral("No excursion before this one."));
}

}  // namespace app
