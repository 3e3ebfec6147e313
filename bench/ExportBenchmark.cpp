// Taking the readings and the chart elsewhere, as a user does: a 1280 x 800 window
// that loaded a logger file through loadFile exports the shown readings as CSV and
// saves the chart as PNG, SVG and PDF. The export's reference is writing the same
// number of bytes with plain write() calls into the same folder, measured in the
// same run, with and without the one fsync that a file written whole needs; the
// export's peak memory is measured over the loaded window.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <chrono>
#include <string>
#include <vector>

#include "BenchmarkSizes.h"
#include "EmptyWindow.h"
#include "LoggerFiles.h"
#include "ResidentMemory.h"
#include "app/ChartFiles.h"

namespace bench {
namespace {

template <typename Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Writes this many bytes in pieces of a mebibyte, then flushes them when asked.
double plainWriteSeconds(const std::string& path, std::int64_t bytes, bool flush) {
    static const std::vector<char> piece(1 << 20, 'x');
    return secondsOf([&] {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (std::int64_t left = bytes; left > 0;) {
            const auto size = static_cast<std::size_t>(std::min<std::int64_t>(left, piece.size()));
            const ssize_t written = ::write(file, piece.data(), size);
            if (written <= 0) {
                break;
            }
            left -= written;
        }
        if (flush) {
            ::fsync(file);
        }
        ::close(file);
        ::unlink(path.c_str());
    });
}

struct LoadedWindow {
    EmptyWindow window;
    explicit LoadedWindow(const std::string& path) {
        window.form.loadFile(QString::fromStdString(path));
        window.form.repaint();
    }
};

void BM_ExportShownReadings(benchmark::State& state, Shape shape) {
    const std::string source = loggerFile(state.range(0), shape);
    const std::string target = source + ".csv";
    const std::string reference = source + ".plain";
    LoadedWindow loaded(source);
    double exportSeconds = 0, writeSeconds = 0, flushedWriteSeconds = 0;
    std::int64_t bytes = 0, peak = 0;
    // One export and one plain write before timing: on a virtual machine, memory the
    // page cache has never used comes slowly from the host, and whichever of the two
    // happened to take it first would look several times slower.
    loaded.window.form.exportReadingsTo(target);
    bytes = QFileInfo(QString::fromStdString(target)).size();
    ::unlink(target.c_str());
    plainWriteSeconds(reference, 2 * bytes, false);
    for (auto _ : state) {
        // Each timing starts with nothing of the last one left for the disk to write.
        ::sync();
        const std::int64_t before = startPeakFromHere();
        const double seconds = secondsOf([&] { loaded.window.form.exportReadingsTo(target); });
        peak = std::max(peak, peakResidentBytes() - before);
        bytes = QFileInfo(QString::fromStdString(target)).size();
        ::unlink(target.c_str());
        ::sync();
        writeSeconds += plainWriteSeconds(reference, bytes, false);
        ::sync();
        flushedWriteSeconds += plainWriteSeconds(reference, bytes, true);
        exportSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["over_write"] = exportSeconds / writeSeconds;
    state.counters["over_write_fsync"] = exportSeconds / flushedWriteSeconds;
    state.counters["peak_MiB"] = double(peak) / (1 << 20);
    state.counters["file_MiB"] = double(bytes) / (1 << 20);
}

void BM_SaveChart(benchmark::State& state, Shape shape, app::ChartFormat format) {
    LoadedWindow loaded(loggerFile(state.range(0), shape));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        bytes =
            app::chartFileBytes(*loaded.window.form.chart, format, QStringLiteral("log")).size();
    }
    state.counters["file_KiB"] = double(bytes) / 1024;
}

}  // namespace

void registerExportBenchmarks(const Sizes& sizes) {
    for (Shape shape : {Shape::Smooth, Shape::Noisy, Shape::Stepped}) {
        for (std::int64_t records : sizes.records) {
            auto* csv = benchmark::RegisterBenchmark(
                (std::string("BM_ExportShownReadings/") + shapeName(shape)).c_str(),
                [shape](benchmark::State& state) { BM_ExportShownReadings(state, shape); });
            csv->Arg(records)->Unit(benchmark::kMillisecond)->UseManualTime();
            csv->Iterations(sizes.smoke ? 1 : 3);
            const std::pair<const char*, app::ChartFormat> formats[] = {
                {"png", app::ChartFormat::Png},
                {"svg", app::ChartFormat::Svg},
                {"pdf", app::ChartFormat::Pdf}};
            for (const auto& [name, format] : formats) {
                auto* picture = benchmark::RegisterBenchmark(
                    (std::string("BM_SaveChart/") + name + "/" + shapeName(shape)).c_str(),
                    [shape, format = format](benchmark::State& state) {
                        BM_SaveChart(state, shape, format);
                    });
                picture->Arg(records)->Unit(benchmark::kMillisecond);
                if (sizes.smoke) {
                    picture->Iterations(1);
                }
            }
        }
    }
}

}  // namespace bench
