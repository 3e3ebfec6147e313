#include "app/PreparedLoad.h"

#include "app/SummaryTexts.h"
#include "data/CommaText.h"
#include "data/FileName.h"

namespace app {

PreparedLoad prepareLoad(data::LoadedFile file, const std::string& filePath,
                         const std::string& timeSeparator,
                         const std::function<void()>& beforeAllocation) {
    PreparedLoad load;
    beforeAllocation();
    load.filePath = filePath;
    load.titleLines = data::commaTextLines(data::fileNamePart(filePath));
    beforeAllocation();
    load.groups = std::make_shared<const std::vector<std::uint8_t>>(std::move(file.groupChanges));
    load.store = std::make_shared<const data::MeasurementStore>(std::move(file.store));
    beforeAllocation();
    load.curves = pointsOfAllRecords(load.store, timeSeparator);
    beforeAllocation();
    load.count = recordCountText(load.store->RecordCount());
    load.start = loadStartText(*load.store, timeSeparator);
    load.end = loadEndText(*load.store, timeSeparator);
    return load;
}

}  // namespace app
