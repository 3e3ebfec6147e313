#pragma once

#include <string>

namespace chart {

// A duration as the time axis names its gaps and steps back: its two largest units
// from days down to seconds, the second with two digits ("3 d 04 h", "1 h 00 min",
// "12 min 30 s", "45 s"); whole seconds, rounded.
std::string shortDuration(double seconds);

}  // namespace chart
