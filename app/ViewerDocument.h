#pragma once
// What the window shows, kept apart from the window: the loaded file
// (LoadedMeasurements), the group chosen, the limits (kept between runs through
// LimitSettings) and what is made from them to answer for any run of the shown
// readings: their indexes, made in the background after each load or change of
// group, and each series' excursions, found when first needed after a change of
// limits. The window's commands change it; the window, the statistics window and
// any file made of the readings take their answers from it, so that they never
// disagree. It signals each change.

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/LimitSettings.h"
#include "app/LoadedMeasurements.h"
#include "data/BackgroundIndexes.h"
#include "data/Excursions.h"
#include "data/ReadingSequence.h"
#include "data/ShownFigures.h"
#include "ui/chart/model/PointTimes.h"

namespace app {

class ViewerDocument : public QObject {
    Q_OBJECT
public:
    explicit ViewerDocument(LoadedMeasurements& measurements, QObject* parent = nullptr);
    ~ViewerDocument() override;

    const LoadedMeasurements& measurements() const { return measurements_; }
    bool fileLoaded() const { return !measurements_.LoadedFilePath.empty(); }
    // The readings the chart shows: every record in file order, or the chosen
    // group's.
    const data::ReadingSequence& sequence() const { return sequence_; }
    // The group's text as it was typed; empty while all records are shown.
    const std::string& groupText() const { return groupText_; }
    // Whether a group is chosen whose text names one (000 to 255).
    bool groupChosen() const;

    // A completed load: its records replace all else, all of them shown.
    void showLoad(data::SharedStore store, std::string filePath);
    // The slots a group filter chose, and the text it was given.
    void chooseGroup(data::SharedSlots chosenSlots, std::string text);

    const BothLimits& limits() const { return limits_; }
    const data::Limits& limits(data::Series series) const { return limits_[data::indexOf(series)]; }
    // New limits apply at once and are kept for the next run; when they cannot be
    // kept, problem() says so, once a run.
    void setLimits(const BothLimits& limits);
    // The same for this run alone.
    void applyLimits(const BothLimits& limits);
    // Applies the kept limits; problem() says what was refused.
    void readKeptLimits();
    const LimitSettings& settings() const { return settings_; }

    // Everything said of positions first to last of the sequence. Waits for the
    // indexes when they are still being made (and helps make them).
    data::ShownFigures figures(std::size_t first, std::size_t last);
    // The table per day of positions first to last, with the time beyond the limits
    // in force; waits for the indexes as figures() does.
    std::vector<data::DayRow> days(std::size_t first, std::size_t last);
    // Every excursion of positions first to last, of both series, in order of their
    // start (the temperature's first of equals); none without limits.
    std::vector<data::ExcursionRow> excursionRows(std::size_t first, std::size_t last);

    // The readings' times for the chart's time axis, made when first asked for after
    // each change of readings (waits for the indexes as figures() does).
    std::shared_ptr<const chart::PointTimes> pointTimes();
    // What a reading's tooltip says of its time (timeNoteAt in TimeAxis.h).
    std::string timeNoteAt(std::size_t position);

    // Where the next excursion (of either series) starts right of a place of the
    // sequence, or the previous one left of it; a place may lie between readings
    // or beyond either end.
    enum class Search { Found, NoLimits, NoneAtAll, NoneFurther };
    struct Excursion {
        Search result = Search::NoLimits;
        std::size_t start = 0;  // when found
    };
    Excursion findExcursion(double place, bool forward);

    // A name beside the loaded file for something made of it: its name, with the
    // chosen group's, and the extension (".csv").
    std::string suggestedSavePath(const std::string& extension) const;

signals:
    // Other readings are shown: a load, a reload, a group.
    void sequenceChanged();
    void limitsChanged();
    // Something the user should be told (limits refused or not kept).
    void problem(const QString& message);

private:
    void replaceSequence(data::ReadingSequence sequence);
    // The indexes being made in the background (started again here if the change
    // could not start them).
    data::BackgroundIndexes& background();
    // The indexes, made here if they could not be made in the background.
    const data::ReadingIndexes& indexes();
    // Each series' excursions for the limits in force; null without limits.
    std::array<const data::ExcursionIndex*, 2> excursions();

    LoadedMeasurements& measurements_;
    data::ReadingSequence sequence_;
    std::string groupText_;
    LimitSettings settings_;
    BothLimits limits_;
    bool keepingFailed_ = false;  // said once a run
    std::unique_ptr<data::BackgroundIndexes> indexes_;
    std::array<std::unique_ptr<data::ExcursionIndex>, 2> excursions_;
    std::shared_ptr<const chart::PointTimes> pointTimes_;
};

}  // namespace app
