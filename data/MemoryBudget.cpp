#include "data/MemoryBudget.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <new>
#include <string>

namespace data {
namespace {

constexpr std::uint64_t Unknown = std::numeric_limits<std::uint64_t>::max();

// A "Name:   123 kB" line of a /proc file, in bytes.
std::uint64_t procField(const char* file, const std::string& field) {
    std::ifstream in(file);
    std::string name;
    while (in >> name) {
        if (name == field + ":") {
            std::uint64_t kilobytes = 0;
            in >> kilobytes;
            return kilobytes * 1024;
        }
        std::getline(in, name);
    }
    return Unknown;
}

}  // namespace

std::uint64_t availableMemoryBytes() {
    std::uint64_t available = procField("/proc/meminfo", "MemAvailable");
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::uint64_t used = procField("/proc/self/status", "VmSize");
        const std::uint64_t left =
            used == Unknown || used >= limit.rlim_cur ? 0 : limit.rlim_cur - used;
        available = std::min(available, left);
    }
    return available;
}

bool recordsFitInMemory(std::uint64_t records, std::uint64_t availableBytes) {
    constexpr std::uint64_t Spare = 64ULL << 20;
    if (records > Unknown / (2 * BytesPerLoadedRecord)) {
        return false;
    }
    const std::uint64_t needed = records * BytesPerLoadedRecord;
    return needed + needed / 4 + Spare <= availableBytes || availableBytes == Unknown;
}

void requireMemoryForRecords(std::uint64_t records) {
    if (!recordsFitInMemory(records, availableMemoryBytes())) {
        throw std::bad_alloc();
    }
}

}  // namespace data
