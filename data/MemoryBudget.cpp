/*
 * Estimates free memory from Linux /proc files and the address-space limit, and refuses a load
 * whose per-record cost plus a margin would exceed it.
 */
#include "data/MemoryBudget.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <new>
#include <string>

namespace data {

std::uint64_t procFieldBytes(const char* file, const std::string& field) {
    std::ifstream in(file);
    std::string name;
    // Words are read one at a time; getline skips the rest of any line that does not start with
    // the field, so a number on that line is never taken as a name.
    while (in >> name) {
        if (name == field + ":") {
            std::uint64_t kilobytes = 0;
            in >> kilobytes;
            return kilobytes * 1024;
        }
        std::getline(in, name);
    }
    return UnknownBytes;
}

std::uint64_t availableMemoryBytes() {
    std::uint64_t available = procFieldBytes("/proc/meminfo", "MemAvailable");
    rlimit limit{};
    // Under an address-space limit, what is left is the limit minus the current virtual size; if
    // that size is unreadable, nothing is left.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::uint64_t used = procFieldBytes("/proc/self/status", "VmSize");
        const std::uint64_t left =
            used == UnknownBytes || used >= limit.rlim_cur ? 0 : limit.rlim_cur - used;
        available = std::min(available, left);
    }
    return available;
}

bool recordsFitInMemory(std::uint64_t records, std::uint64_t availableBytes) {
    constexpr std::uint64_t Spare = 64ULL << 20;
    // Capping records at the maximum over 80 keeps needed at or below half the maximum, so adding
    // a quarter and 64 MiB cannot overflow.
    if (records > UnknownBytes / (2 * BytesPerLoadedRecord)) {
        return false;
    }
    const std::uint64_t needed = records * BytesPerLoadedRecord;
    // For example, a million records need 40 MB, plus 10 MB, plus 64 MiB. An unknown availability
    // accepts any count that passed the cap.
    return needed + needed / 4 + Spare <= availableBytes || availableBytes == UnknownBytes;
}

void requireMemoryForRecords(std::uint64_t records) {
    if (!recordsFitInMemory(records, availableMemoryBytes())) {
        throw std::bad_alloc();
    }
}

}  // namespace data
