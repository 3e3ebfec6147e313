// The viewer's benchmarks run with a real (headless) window system.
//   build/release/bench/viewer_benchmarks            every case at every size
//   build/release/bench/viewer_benchmarks --smoke    each case once, small sizes
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>
#include <vector>

#include "BenchmarkSizes.h"

namespace bench {
namespace {

// The release functions are gathered in a function-local static, filled by keepUntilExit.
std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> kept;
    return kept;
}

}  // namespace

void keepUntilExit(std::function<void()> release) {
    releases().push_back(std::move(release));
}

}  // namespace bench

int main(int argc, char** argv) {
    // A platform chosen by the caller is kept; otherwise the offscreen one is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    bench::Sizes sizes;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        // The smoke option is removed so neither Qt nor the benchmark library sees it; it cuts the
        // sizes to one of 2,000 records with a group change every 2,000.
        if (std::strcmp(argv[i], "--smoke") == 0) {
            sizes.smoke = true;
            sizes.records = {2'000};
            sizes.groupChangesEveryRecord = 2'000;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    // QApplication keeps a reference to this count, so it has to stay alive until the application
    // goes.
    int count = static_cast<int>(arguments.size());
    QApplication application(count, arguments.data());
    bench::registerLoadBenchmarks(sizes);
    bench::registerFilterBenchmarks(sizes);
    bench::registerWindowBenchmarks(sizes);
    bench::registerChartBenchmarks(sizes);
    bench::registerExportBenchmarks(sizes);
    bench::registerStatisticsBenchmarks(sizes);
    bench::registerTimeAxisBenchmarks(sizes);
    // The benchmark library reads its own options from what remains after Qt took its options out.
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Kept windows are released while the application still exists; it is destroyed at return.
    for (auto& release : bench::releases()) {
        release();
    }
    return 0;
}
