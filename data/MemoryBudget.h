#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace data {

// What a load holds per record: the store's five columns (33 bytes), the group
// list's byte where the group changes, and the curves' extremes (under 5 bytes for
// both), rounded up.
inline constexpr std::uint64_t BytesPerLoadedRecord = 40;

inline constexpr std::uint64_t UnknownBytes = std::numeric_limits<std::uint64_t>::max();

// A "Name:   123 kB" line of a Linux /proc file ("/proc/meminfo",
// "/proc/self/status") in bytes; UnknownBytes when the file or the line is missing.
std::uint64_t procFieldBytes(const char* file, const std::string& field);

// The bytes this process may still take: what the system reports as available, or
// what the process's address-space limit leaves, whichever is smaller.
std::uint64_t availableMemoryBytes();

// Whether a load of this many records fits in the available bytes, with a quarter
// and 64 MiB to spare for everything else.
bool recordsFitInMemory(std::uint64_t records, std::uint64_t availableBytes);

// Refuses a load that would not fit, before anything is allocated for it, the way
// running out of memory fails (std::bad_alloc, "Out of memory").
void requireMemoryForRecords(std::uint64_t records);

}  // namespace data
