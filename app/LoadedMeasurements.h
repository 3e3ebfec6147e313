#pragma once

#include <memory>
#include <string>

#include "data/MeasurementStore.h"

namespace app {

// What the last completed load left: the file's records, the file's name without
// its folder, and its path as it was given (for reloading it and for the names
// that saving suggests). Only a completed load writes it, through the window's
// ViewerDocument, and only as a whole. The chart's curves read the store in place and
// share it, so that it lives on for as long as they show it.
struct LoadedMeasurements {
    std::shared_ptr<const data::MeasurementStore> MeasurementStore =
        std::make_shared<const data::MeasurementStore>();
    std::string LoadedFileName;
    std::string LoadedFilePath;
};

}  // namespace app
