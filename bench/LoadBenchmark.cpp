// How long "Load" takes: reading a DTS file into a store, and the whole command
// after its dialog (read, plot both curves with their labels, fill the selector and
// the summary). Repainting the chart is ChartBenchmark's.
#include <benchmark/benchmark.h>

#include "LoggerFiles.h"
#include "app/Unit1.h"
#include "data/DtsFileSource.h"
#include "data/DtsLoader.h"

namespace {

void BM_ReadDtsFile(benchmark::State& state) {
    const std::string path = bench::loggerFile(state.range(0));
    for (auto _ : state) {
        data::DtsFileSource source(path);
        const std::int32_t count = data::wholeRecordCount(source);
        benchmark::DoNotOptimize(data::readDtsRecords(source, count, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadDtsFile)->Arg(65'535)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_LoadCommand(benchmark::State& state) {
    const QString path = QString::fromStdString(bench::loggerFile(state.range(0)));
    app::LoadedMeasurements measurements;
    app::TForm1 form(measurements);
    form.show();
    for (auto _ : state) {
        form.loadFile(path);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadCommand)->Arg(65'535)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
