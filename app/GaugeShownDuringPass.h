#pragma once

#include <cstdint>

#include "ui/controls/Gauge.h"

namespace app {

// Shows the gauge over a pass of `total` steps and hides it again however the pass
// ends.
class GaugeShownDuringPass {
public:
    GaugeShownDuringPass(controls::Gauge& gauge, std::int32_t total) : gauge_(gauge) {
        gauge_.setMaxValue(total);
        gauge_.setMinValue(0);
        gauge_.show();
    }
    ~GaugeShownDuringPass() { gauge_.hide(); }
    GaugeShownDuringPass(const GaugeShownDuringPass&) = delete;
    GaugeShownDuringPass& operator=(const GaugeShownDuringPass&) = delete;

    void step(std::int32_t progress) { gauge_.setProgress(progress); }

private:
    controls::Gauge& gauge_;
};

}  // namespace app
