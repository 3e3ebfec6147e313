// The time axis in the window, as a user has it: a 1280 x 800 window that loaded a
// logger file through loadFile and switched "Time axis" on, on the window
// benchmarks' three shapes and on a noisy file with three-day stops and a clock set
// back. Switching is timed from the command to the window painted, the readings'
// times made then (the indexes made in the background since the load, the days'
// too, are waited for first, untimed); a repaint, and a click on "Zoom" with all
// its frames.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "BenchmarkSizes.h"
#include "EmptyWindow.h"
#include "LoggerFiles.h"

namespace bench {
namespace {

struct TimeWindow {
    EmptyWindow loaded;
    explicit TimeWindow(const std::string& path) {
        loaded.form.loadFile(QString::fromStdString(path));
        loaded.form.repaint();
        readied();
    }
    // The indexes the load starts in the background, the days' too, made.
    void readied() {
        loaded.form.document->figures(0, 0);
        loaded.form.document->days(0, 0);
    }
    void switchAxis() {
        loaded.form.timeAxisAction->trigger();
        loaded.form.chart->repaint();
    }
};

void BM_TimeAxisSwitch(benchmark::State& state, const std::string& path) {
    TimeWindow window(path);
    for (auto _ : state) {
        window.switchAxis();  // on: the times made and the axis drawn
        state.PauseTiming();
        window.switchAxis();  // off again, its times forgotten with a new load
        window.loaded.form.document->showLoad(window.loaded.measurements.MeasurementStore,
                                              window.loaded.measurements.LoadedFilePath);
        window.readied();
        state.ResumeTiming();
    }
}

void BM_TimeAxisRepaint(benchmark::State& state, const std::string& path) {
    TimeWindow window(path);
    window.switchAxis();
    for (auto _ : state) {
        window.loaded.form.chart->repaint();
    }
    window.switchAxis();
}

void BM_TimeAxisZoomClick(benchmark::State& state, const std::string& path) {
    TimeWindow window(path);
    window.switchAxis();
    for (auto _ : state) {
        window.loaded.form.zoomInButton->click();
        state.PauseTiming();
        window.loaded.form.undoZoomButton->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    window.switchAxis();
}

// "Points" ticked on the time axis: every reading in range gets its value mark.
void BM_TimeAxisRepaintWithMarks(benchmark::State& state, const std::string& path) {
    TimeWindow window(path);
    window.switchAxis();
    window.loaded.form.marksBox->click();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.loaded.form.chart->repaint();
    }
    window.loaded.form.marksBox->click();
    window.switchAxis();
}

}  // namespace

void registerTimeAxisBenchmarks(const Sizes& sizes) {
    for (std::int64_t records : sizes.records) {
        auto* marks = benchmark::RegisterBenchmark(
            "BM_TimeAxisRepaintWithMarks/damp", [records](benchmark::State& state) {
                BM_TimeAxisRepaintWithMarks(state, loggerFile(records, Shape::DampCellar));
            });
        marks->Arg(records)->Unit(benchmark::kMillisecond);
        if (sizes.smoke) {
            marks->Iterations(1);
        }
    }
    using Case = void (*)(benchmark::State&, const std::string&);
    const std::pair<const char*, Case> cases[] = {
        {"BM_TimeAxisSwitch", BM_TimeAxisSwitch},
        {"BM_TimeAxisRepaint", BM_TimeAxisRepaint},
        {"BM_TimeAxisZoomClick", BM_TimeAxisZoomClick},
    };
    struct File {
        const char* name;
        Shape shape;
        Timing timing;
    };
    const File files[] = {{"smooth", Shape::Smooth, Timing::Even},
                          {"noisy", Shape::Noisy, Timing::Even},
                          {"stepped", Shape::Stepped, Timing::Even},
                          {"gaps", Shape::Noisy, Timing::WithGapsAndStepsBack}};
    for (const File& file : files) {
        for (std::int64_t records : sizes.records) {
            for (const auto& [name, function] : cases) {
                const std::string fullName = std::string(name) + "/" + file.name;
                auto* benchmark = benchmark::RegisterBenchmark(
                    fullName.c_str(),
                    [function = function, file, records](benchmark::State& state) {
                        function(state,
                                 loggerFile(records, file.shape, Groups::InRuns, file.timing));
                    });
                benchmark->Arg(records)->Unit(benchmark::kMillisecond);
                if (sizes.smoke) {
                    benchmark->Iterations(1);
                }
            }
        }
    }
}

}  // namespace bench
