// The statistics window following the chart, as a user has it: a 1280 x 800 window
// that loaded a logger file through loadFile, its statistics window open, brought up
// to date after each change of the shown range. The block summaries are made when
// the window is first opened; that time is a counter of its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchmarkSizes.h"
#include "EmptyWindow.h"
#include "LoggerFiles.h"

namespace bench {
namespace {

void BM_StatisticsOfShownRange(benchmark::State& state, Shape shape) {
    EmptyWindow loaded;
    loaded.form.loadFile(QString::fromStdString(loggerFile(state.range(0), shape)));
    loaded.form.repaint();
    const auto start = std::chrono::steady_clock::now();
    loaded.form.showStatistics();
    const double firstSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Ranges that start and end inside blocks: zoomed in step by step, then out.
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (step % 8 < 4) {
            loaded.form.zoomIn();
        } else {
            loaded.form.zoomOut();
        }
        ++step;
        state.ResumeTiming();
        loaded.form.updateStatistics();
    }
    state.counters["first_open_ms"] = firstSeconds * 1e3;
}

}  // namespace

void registerStatisticsBenchmarks(const Sizes& sizes) {
    for (Shape shape : {Shape::Smooth, Shape::Noisy, Shape::Stepped}) {
        for (std::int64_t records : sizes.records) {
            auto* statistics = benchmark::RegisterBenchmark(
                (std::string("BM_StatisticsOfShownRange/") + shapeName(shape)).c_str(),
                [shape](benchmark::State& state) { BM_StatisticsOfShownRange(state, shape); });
            statistics->Arg(records)->Unit(benchmark::kMillisecond);
            if (sizes.smoke) {
                statistics->Iterations(1);
            }
        }
    }
}

}  // namespace bench
