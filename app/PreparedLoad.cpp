/*
 * Builds everything a load or a group filter will show before the window changes. readAndPrepare
 * counts the file's whole records and checks memory for them before reading. It then reads the
 * records while the gauge advances, moves the file's group changes and store into shared constant
 * pointers, and makes the curves and the three summary texts from them. prepareGroup looks at each
 * stored record for the group the text names, with the gauge showing progress. It then builds
 * curves over the matching slots alone.
 */
#include "app/PreparedLoad.h"

#include <QLocale>

#include "app/GaugeShownDuringPass.h"
#include "app/LocaleTexts.h"
#include "app/SummaryTexts.h"
#include "data/CommaText.h"
#include "data/DtsFileSource.h"
#include "data/FileName.h"
#include "data/GroupFilter.h"
#include "data/MemoryBudget.h"

namespace app {

PreparedLoad readAndPrepare(const std::string& filePath, controls::Gauge& gauge,
                            const std::function<void()>& beforeAllocation) {
    const std::string timeSeparator = timeSeparatorOf(QLocale());
    data::DtsFileSource source(filePath);
    // The record count is taken before any reading, so the memory check and the gauge's range both
    // work from it.
    const std::int32_t records = data::wholeRecordCount(source);
    data::requireMemoryForRecords(static_cast<std::uint64_t>(records));
    data::LoadedFile file;
    {
        // The block closes the progress pass as soon as reading ends, before the derived parts are
        // built.
        GaugeShownDuringPass progress(gauge, records);
        beforeAllocation();
        file = data::readDtsRecords(source, records,
                                    [&progress](std::int32_t read) { progress.step(read); });
    }
    PreparedLoad load;
    beforeAllocation();
    load.filePath = filePath;
    load.titleLines = data::commaTextLines(data::fileNamePart(filePath));
    beforeAllocation();
    // The file's vectors are moved rather than copied, and file is not used after this.
    load.groups = std::make_shared<const std::vector<std::uint8_t>>(std::move(file.groupChanges));
    load.store = std::make_shared<const data::MeasurementStore>(std::move(file.store));
    beforeAllocation();
    load.curves = pointsOfAllRecords(load.store, timeSeparator);
    beforeAllocation();
    // The count, start and end texts all read the shared store, so they describe exactly the
    // records the curves show.
    load.count = recordCountText(load.store->RecordCount());
    load.start = loadStartText(*load.store, timeSeparator);
    load.end = loadEndText(*load.store, timeSeparator);
    return load;
}

PreparedGroup prepareGroup(const SharedStore& store, const std::string& fileName,
                           const std::string& text, controls::Gauge& gauge) {
    const std::string timeSeparator = timeSeparatorOf(QLocale());
    PreparedGroup group;
    {
        GaugeShownDuringPass progress(gauge, store->RecordCount());
        group.chosen = std::make_shared<const std::vector<std::int32_t>>(data::slotsOfGroup(
            *store, text, [&progress](std::int32_t slot) { progress.step(slot); }));
    }
    const std::vector<std::int32_t>& matches = *group.chosen;
    group.curves = pointsOfSlots(store, group.chosen, timeSeparator);
    // With no match there is no first or last slot, so start and end stay empty.
    if (!matches.empty()) {
        group.start = filterStartText(*store, matches.front(), timeSeparator);
        group.end = filterEndText(*store, matches.back(), timeSeparator);
    }
    group.titleLines = data::commaTextLines(fileName + "-" + text);
    group.count = recordCountText(static_cast<std::int32_t>(matches.size()));
    return group;
}

}  // namespace app
