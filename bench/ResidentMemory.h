#pragma once
// The process's resident memory, as Linux reports it, and a way to reset its peak so
// that a case measures its own.

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "data/MemoryBudget.h"

namespace bench {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
inline std::int64_t statusBytes(const std::string& field) {
    return static_cast<std::int64_t>(data::procFieldBytes("/proc/self/status", field));
}

// Returns freed memory to the system and starts a new peak from what is resident
// now; returns that.
inline std::int64_t startPeakFromHere() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusBytes("VmRSS");
}

inline std::int64_t peakResidentBytes() {
    return statusBytes("VmHWM");
}

}  // namespace bench
