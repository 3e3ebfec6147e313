#pragma once
// The record counts every case runs at, and the one switch between a real run and
// the smoke run CI makes: `viewer_benchmarks --smoke` runs each case once at small
// sizes, so that the program cannot rot, and asserts no time.

#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

struct Sizes {
    bool smoke = false;
    // A logger file of a year and a half at 10-minute readings, a million, and ten
    // million records.
    std::vector<std::int64_t> records{65'535, 1'000'000, 10'000'000};
    std::int64_t groupChangesEveryRecord = 1'000'000;
};

// Each benchmark file registers its cases for the given sizes.
void registerLoadBenchmarks(const Sizes& sizes);
void registerFilterBenchmarks(const Sizes& sizes);
void registerChartBenchmarks(const Sizes& sizes);
void registerWindowBenchmarks(const Sizes& sizes);
void registerExportBenchmarks(const Sizes& sizes);
void registerStatisticsBenchmarks(const Sizes& sizes);
void registerTimeAxisBenchmarks(const Sizes& sizes);

// Windows and widgets a case keeps for later cases; released before the application
// object goes, since no widget may outlive it.
void keepUntilExit(std::function<void()> release);

}  // namespace bench
