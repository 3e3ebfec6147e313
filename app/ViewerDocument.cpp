/*
 * Holds the shown readings and everything made from them, dropping the derived pieces whenever the
 * sequence or the limits change. A new sequence discards the excursions, the background indexes
 * and the point times, then starts new indexes. Excursions are rebuilt in excursions() only for
 * series with limits, and point times on first request. figures, days, excursionRows and
 * findExcursion all pass through excursions(), which first obtains the indexes, so every answer
 * comes from the same sequence and limits.
 */
#include "app/ViewerDocument.h"

#include <algorithm>
#include <new>

#include "app/TimeAxis.h"
#include "data/FileName.h"
#include "data/GroupFilter.h"
#include "data/SideBySide.h"

namespace app {

ViewerDocument::ViewerDocument(LoadedMeasurements& measurements, QObject* parent)
    : QObject(parent), measurements_(measurements), sequence_(measurements.MeasurementStore) {}

ViewerDocument::~ViewerDocument() {
    // The excursions read the indexes' time.
    for (auto& excursions : excursions_) {
        excursions.reset();
    }
}

bool ViewerDocument::groupChosen() const {
    // Both are needed: slots chosen by a filter, and a text that groupNamedBy accepts.
    return sequence_.chosenSlots() != nullptr && data::groupNamedBy(groupText_).has_value();
}

void ViewerDocument::showLoad(data::SharedStore store, std::string filePath) {
    // The name is taken before filePath is moved into the path on the next line.
    measurements_.LoadedFileName = data::fileNamePart(filePath);
    measurements_.LoadedFilePath = std::move(filePath);
    measurements_.MeasurementStore = store;
    // All records are shown again, so no group text applies.
    groupText_.clear();
    replaceSequence(data::ReadingSequence(std::move(store)));
}

void ViewerDocument::chooseGroup(data::SharedSlots chosenSlots, std::string text) {
    groupText_ = std::move(text);
    replaceSequence(data::ReadingSequence(measurements_.MeasurementStore, std::move(chosenSlots)));
}

void ViewerDocument::replaceSequence(data::ReadingSequence sequence) {
    // Everything made from the old sequence is let go before sequence_ is reassigned, the
    // excursions first, since they read the indexes' time.
    for (auto& excursions : excursions_) {
        excursions.reset();
    }
    indexes_.reset();  // called off, and what it keeps alive let go, first
    pointTimes_.reset();
    sequence_ = std::move(sequence);
    try {
        // Only bad_alloc is caught here; the signal is emitted whether or not the indexes could be
        // started.
        indexes_ = std::make_unique<data::BackgroundIndexes>(sequence_);
    } catch (const std::bad_alloc&) {
        // Made when first asked for instead: the change itself cannot fail.
    }
    emit sequenceChanged();
}

void ViewerDocument::readKeptLimits() {
    const LimitSettings::Read read = settings_.read();
    // The limits apply before the problems are told, so a listener to problem already sees them.
    applyLimits(read.limits);
    for (const QString& refused : read.problems) {
        emit problem(refused);
    }
}

void ViewerDocument::applyLimits(const BothLimits& limits) {
    limits_ = limits;
    // The dropped excursions are rebuilt by excursions() on the next query.
    for (auto& excursions : excursions_) {
        excursions.reset();
    }
    emit limitsChanged();
}

void ViewerDocument::setLimits(const BothLimits& limits) {
    applyLimits(limits);
    const QString notKept = settings_.write(limits_);
    // keepingFailed_ is set by the first failure and never cleared here, so later failures in the
    // same run are not told.
    if (!notKept.isEmpty() && !keepingFailed_) {
        keepingFailed_ = true;
        emit problem(notKept);
    }
}

data::BackgroundIndexes& ViewerDocument::background() {
    // Covers a replaceSequence whose construction ran out of memory; a bad_alloc here goes on to
    // the caller.
    if (!indexes_) {
        indexes_ = std::make_unique<data::BackgroundIndexes>(sequence_);
    }
    return *indexes_;
}

const data::ReadingIndexes& ViewerDocument::indexes() {
    return background().get();
}

std::array<const data::ExcursionIndex*, 2> ViewerDocument::excursions() {
    // Asking for the indexes first also makes sure indexes_ exists for the callers that use it
    // afterwards.
    const data::ReadingIndexes& indexes = this->indexes();
    std::array<std::size_t, 2> wanted{};
    std::size_t count = 0;
    for (const data::Series series : data::BothSeries) {
        const std::size_t i = data::indexOf(series);
        // Only series with some bound and no index yet are rebuilt. For example, with only
        // humidity limits after a change, wanted is {1} and count is 1.
        if (limits_[i].any() && !excursions_[i]) {
            wanted[count++] = i;
        }
    }
    // The two series' excursions are found side by side.
    data::runSideBySide(count, count, [&](std::size_t piece) {
        // Each piece writes its own excursions_ element, so no two pieces share a slot.
        const std::size_t i = wanted[piece];
        excursions_[i] = std::make_unique<data::ExcursionIndex>(sequence_, data::BothSeries[i],
                                                                limits_[i], indexes.time());
    });
    // A series with no bound stays null, since every reset clears both slots and only series with
    // a bound are rebuilt.
    return {excursions_[0].get(), excursions_[1].get()};
}

data::ShownFigures ViewerDocument::figures(std::size_t first, std::size_t last) {
    const std::array<const data::ExcursionIndex*, 2> found = excursions();
    // indexes_ is non-null here because excursions() went through background().
    data::ShownFigures figures = data::shownFigures(indexes_->get(), found, first, last);
    // Limits without an excursion index have none in the range either.
    for (const data::Series series : data::BothSeries) {
        // Every series' limits are copied into the figures, with or without an excursion index.
        figures.series[data::indexOf(series)].limits = limits(series);
    }
    return figures;
}

std::shared_ptr<const chart::PointTimes> ViewerDocument::pointTimes() {
    if (!pointTimes_) {
        // Cached until replaceSequence resets it.
        pointTimes_ = pointTimesOf(sequence_, background().time());
    }
    return pointTimes_;
}

std::string ViewerDocument::timeNoteAt(std::size_t position) {
    return app::timeNoteAt(background().time(), position);
}

std::vector<data::DayRow> ViewerDocument::days(std::size_t first, std::size_t last) {
    const std::array<const data::ExcursionIndex*, 2> found = excursions();
    return indexes_->days().of(first, last, found);
}

std::vector<data::ExcursionRow> ViewerDocument::excursionRows(std::size_t first, std::size_t last) {
    std::vector<data::ExcursionRow> rows;
    for (const data::ExcursionIndex* excursions : excursions()) {
        if (excursions != nullptr) {
            const std::vector<data::ExcursionRow> found = excursions->rowsWithin(first, last);
            rows.insert(rows.end(), found.begin(), found.end());
        }
    }
    // The temperature's rows come first: a stable merge keeps them first of equals.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const data::ExcursionRow& a, const data::ExcursionRow& b) { return a.start < b.start; });
    return rows;
}

ViewerDocument::Excursion ViewerDocument::findExcursion(double place, bool forward) {
    Excursion found;
    bool anyLimits = false;
    bool anyExcursion = false;
    for (const data::ExcursionIndex* excursions : excursions()) {
        if (excursions == nullptr) {
            continue;
        }
        anyLimits = true;
        anyExcursion = anyExcursion || excursions->count() > 0;
        const std::optional<std::size_t> start =
            forward ? excursions->nextStart(place) : excursions->previousStart(place);
        // The nearer of the two series' starts.
        if (start && (found.result != Search::Found ||
                      (forward ? *start < found.start : *start > found.start))) {
            found = {Search::Found, *start};
        }
    }
    if (found.result != Search::Found) {
        // No series with a bound gives NoLimits; bounds but no excursion at all gives NoneAtAll;
        // otherwise none lies beyond the place.
        found.result = !anyLimits      ? Search::NoLimits
                       : !anyExcursion ? Search::NoneAtAll
                                       : Search::NoneFurther;
    }
    return found;
}

std::string ViewerDocument::suggestedSavePath(const std::string& extension) const {
    // The group text enters the name only while it names a group.
    return data::derivedFilePath(measurements_.LoadedFilePath,
                                 groupChosen() ? groupText_ : std::string(), extension);
}

}  // namespace app
