// How long "Load" takes and how much memory it holds, as a user meets it: from the
// command after its dialog to the first complete paint of a 1280 x 800 window. The
// reference is reading the same file with read() and decoding its doubles into fresh
// columns, measured in the same run, so that the load's figure is a ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "BenchmarkSizes.h"
#include "EmptyWindow.h"
#include "LoggerFiles.h"
#include "ResidentMemory.h"
#include "app/MainWindow.h"

namespace bench {
namespace {

struct Columns {
    std::vector<double> temperature, humidity, date, time;
    std::vector<std::uint8_t> group;
};

// The least any load must do: read the bytes and put each field in its column.
Columns readAndDecode(const std::string& path) {
    Columns columns;
    const int file = ::open(path.c_str(), O_RDONLY);
    const off_t size = ::lseek(file, 0, SEEK_END);
    ::lseek(file, 0, SEEK_SET);
    const std::size_t records = static_cast<std::size_t>(size) / data::DtsRecordSize;
    for (auto* column : {&columns.temperature, &columns.humidity, &columns.date, &columns.time}) {
        column->resize(records);
    }
    columns.group.resize(records);
    std::vector<unsigned char> chunk(4096 * data::DtsRecordSize);
    std::size_t done = 0;
    while (done < records) {
        const std::size_t want = std::min<std::size_t>(4096, records - done);
        if (::read(file, chunk.data(), want * data::DtsRecordSize) <= 0) {
            break;
        }
        for (std::size_t k = 0; k < want; ++k) {
            const unsigned char* record = chunk.data() + k * data::DtsRecordSize;
            std::memcpy(&columns.temperature[done + k], record + 8, 8);
            std::memcpy(&columns.humidity[done + k], record + 24, 8);
            std::memcpy(&columns.date[done + k], record + 32, 8);
            std::memcpy(&columns.time[done + k], record + 40, 8);
            columns.group[done + k] = record[48];
        }
        done += want;
    }
    ::close(file);
    return columns;
}

template <typename Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct LoadFigures {
    double seconds = 0;
    std::int64_t peakBytes = 0;
};

// Loads a file into a fresh window and paints it; the peak is over the empty window.
// With the time axis on, the load paints the readings by their times.
LoadFigures loadAndPaint(const std::string& path, bool timeAxis = false) {
    EmptyWindow window;
    window.form.timeAxisAction->setChecked(timeAxis);
    const std::int64_t before = startPeakFromHere();
    LoadFigures figures;
    figures.seconds = secondsOf([&] {
        window.form.loadFile(QString::fromStdString(path));
        window.form.repaint();
    });
    figures.peakBytes = peakResidentBytes() - before;
    return figures;
}

void BM_ReadAndDecode(benchmark::State& state) {
    const std::string path = loggerFile(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAndDecode(path));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Times loads of a file into a fresh window against a reference that each iteration
// measures first (it returns its seconds), and reports the ratio under the given
// name with the peak memory per record.
template <typename Reference>
void loadAgainst(benchmark::State& state, const std::string& path, const char* ratioName,
                 Reference reference, bool timeAxis = false) {
    double loadSeconds = 0;
    double referenceSeconds = 0;
    std::int64_t peakBytes = 0;
    for (auto _ : state) {
        referenceSeconds += reference();
        const LoadFigures figures = loadAndPaint(path, timeAxis);
        loadSeconds += figures.seconds;
        peakBytes = std::max(peakBytes, figures.peakBytes);
        state.SetIterationTime(figures.seconds);
    }
    state.counters[ratioName] = loadSeconds / referenceSeconds;
    state.counters["peak_bytes_per_record"] = double(peakBytes) / double(state.range(0));
}

void BM_LoadToFirstPaint(benchmark::State& state, Shape shape) {
    const std::string path = loggerFile(state.range(0), shape);
    loadAgainst(state, path, "over_read_decode",
                [&] { return secondsOf([&] { benchmark::DoNotOptimize(readAndDecode(path)); }); });
}

// The same with the time axis on (kept from the last run): the readings' times, and
// the gaps and steps back they need, made before the first paint; on a file with
// three-day stops and a clock set back.
void BM_LoadToFirstPaintInTime(benchmark::State& state) {
    const std::string path =
        loggerFile(state.range(0), Shape::Noisy, Groups::InRuns, Timing::WithGapsAndStepsBack);
    loadAgainst(
        state, path, "over_read_decode",
        [&] { return secondsOf([&] { benchmark::DoNotOptimize(readAndDecode(path)); }); }, true);
}

// A group that changes at every record fills the selector's list with one entry per
// record; compared with a file of the same length in runs of 2,000.
void BM_LoadGroupChangingEveryRecord(benchmark::State& state) {
    const std::string plain = loggerFile(state.range(0));
    loadAgainst(state, loggerFile(state.range(0), Shape::Smooth, Groups::ChangingEveryRecord),
                "over_plain_file", [&] { return loadAndPaint(plain).seconds; });
}

}  // namespace

void registerLoadBenchmarks(const Sizes& sizes) {
    for (std::int64_t records : sizes.records) {
        auto* reference = benchmark::RegisterBenchmark("BM_ReadAndDecode", BM_ReadAndDecode);
        reference->Arg(records)->Unit(benchmark::kMillisecond);
        if (sizes.smoke) {
            reference->Iterations(1);
        }
    }
    // The first paint draws the curves of the file's own shape.
    for (Shape shape : {Shape::Smooth, Shape::Noisy, Shape::Stepped}) {
        for (std::int64_t records : sizes.records) {
            auto* load = benchmark::RegisterBenchmark(
                (std::string("BM_LoadToFirstPaint/") + shapeName(shape)).c_str(),
                [shape](benchmark::State& state) { BM_LoadToFirstPaint(state, shape); });
            load->Arg(records)->UseManualTime()->Unit(benchmark::kMillisecond);
            if (sizes.smoke) {
                load->Iterations(1);
            }
        }
    }
    for (std::int64_t records : sizes.records) {
        auto* inTime = benchmark::RegisterBenchmark("BM_LoadToFirstPaintInTime/gaps",
                                                    BM_LoadToFirstPaintInTime);
        inTime->Arg(records)->UseManualTime()->Unit(benchmark::kMillisecond);
        if (sizes.smoke) {
            inTime->Iterations(1);
        }
    }
    auto* changing = benchmark::RegisterBenchmark("BM_LoadGroupChangingEveryRecord",
                                                  BM_LoadGroupChangingEveryRecord);
    changing->Arg(sizes.groupChangesEveryRecord)->UseManualTime()->Unit(benchmark::kMillisecond);
    if (sizes.smoke) {
        changing->Iterations(1);
    }
}

}  // namespace bench
