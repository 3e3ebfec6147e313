// The statistics window following the chart, as a user has it: a 1280 x 800 window
// that loaded a logger file through loadFile, its statistics window open, brought up
// to date after each change of the shown range. The block summaries are made in the
// background right after the load; the first opening, timed at once after the
// load's first paint, waits for (and helps with) what is left of them: a counter of
// its own. New limits (applied for the run: keeping them writes the settings file
// besides), and a jump to the next excursion, in the same window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <algorithm>
#include <chrono>
#include <string>

#include "BenchmarkSizes.h"
#include "EmptyWindow.h"
#include "LoggerFiles.h"

namespace bench {
namespace {

// Times the statistics window brought up to date on ranges that start and end inside
// blocks: zoomed in step by step, then out, each step untimed.
void refreshAtEachZoomStep(benchmark::State& state, EmptyWindow& loaded) {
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
        loaded.form.statisticsWindow->refresh();
    }
}

void BM_StatisticsOfShownRange(benchmark::State& state, Shape shape) {
    // Nothing left for the disk to write from the cases before (the exports' files),
    // which would take a processor from this one.
    ::sync();
    EmptyWindow loaded;
    loaded.form.loadFile(QString::fromStdString(loggerFile(state.range(0), shape)));
    loaded.form.repaint();
    const auto start = std::chrono::steady_clock::now();
    loaded.form.showStatistics();
    const double firstSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    refreshAtEachZoomStep(state, loaded);
    state.counters["first_open_ms"] = firstSeconds * 1e3;
}

// The Days page of the statistics window: the whole file's table once (a counter),
// then the tables of ranges zoomed in step by step and out, each brought up to date
// as the window does after a change of the shown range.
void BM_DaysOfShownRange(benchmark::State& state, Shape shape) {
    ::sync();
    EmptyWindow loaded;
    loaded.form.loadFile(QString::fromStdString(loggerFile(state.range(0), shape)));
    loaded.form.repaint();
    loaded.form.showStatistics();
    const auto start = std::chrono::steady_clock::now();
    loaded.form.statisticsWindow->pages->setCurrentIndex(1);
    loaded.form.statisticsWindow->refresh();
    const double wholeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    refreshAtEachZoomStep(state, loaded);
    state.counters["whole_file_ms"] = wholeSeconds * 1e3;
    state.counters["days"] =
        static_cast<double>(loaded.form.statisticsWindow->daysView->model()->rowCount());
}

// Limits a third of the way in from each end of a series' range.
data::Limits middleThird(const double* column, std::int32_t count) {
    double low = column[1], high = column[1];
    for (std::int32_t slot = 1; slot <= count; ++slot) {
        low = std::min(low, column[slot]);
        high = std::max(high, column[slot]);
    }
    const double third = (high - low) / 3.0;
    return data::Limits{low + third, high - third};
}

struct WindowWithStatistics {
    EmptyWindow loaded;
    data::Limits temperature;
    data::Limits humidity;
    WindowWithStatistics(std::int64_t records, Shape shape) {
        loaded.form.loadFile(QString::fromStdString(loggerFile(records, shape)));
        loaded.form.repaint();
        loaded.form.showStatistics();
        const data::MeasurementStore& store = *loaded.measurements.MeasurementStore;
        temperature = middleThird(store.TemperatureColumn(), store.RecordCount());
        humidity = middleThird(store.HumidityColumn(), store.RecordCount());
    }
};

// New limits: their lines, the excursions of the whole file found, and the window
// brought up to date.
void BM_NewLimits(benchmark::State& state, Shape shape) {
    WindowWithStatistics w(state.range(0), shape);
    int step = 0;
    std::size_t excursions = 0;
    for (auto _ : state) {
        // Each time a little apart, so that every time they are new.
        const double shift = (++step % 2) * 0.01;
        w.loaded.form.document->applyLimits(
            {data::Limits{*w.temperature.low + shift, *w.temperature.high + shift},
             data::Limits{*w.humidity.low + shift, *w.humidity.high + shift}});
        w.loaded.form.statisticsWindow->refresh();
        excursions = static_cast<std::size_t>(
            w.loaded.form.statisticsWindow->findChild<QLabel*>("TemperatureExcursions")
                ->text()
                .remove(',')
                .toLongLong());
    }
    state.counters["excursions_shown"] = static_cast<double>(excursions);
}

// A jump to the next excursion from a view zoomed in twice, painted.
void BM_NextExcursion(benchmark::State& state, Shape shape) {
    WindowWithStatistics w(state.range(0), shape);
    w.loaded.form.document->setLimits({w.temperature, w.humidity});
    w.loaded.form.statisticsWindow->refresh();
    w.loaded.form.zoomIn();
    w.loaded.form.zoomIn();
    w.loaded.form.repaint();
    for (auto _ : state) {
        w.loaded.form.nextExcursion();
        w.loaded.form.chart->repaint();
        w.loaded.form.statisticsWindow->refresh();
    }
}

}  // namespace

void registerStatisticsBenchmarks(const Sizes& sizes) {
    for (Shape shape : {Shape::Smooth, Shape::Noisy, Shape::Stepped}) {
        for (std::int64_t records : sizes.records) {
            auto* statistics = benchmark::RegisterBenchmark(
                (std::string("BM_StatisticsOfShownRange/") + shapeName(shape)).c_str(),
                [shape](benchmark::State& state) { BM_StatisticsOfShownRange(state, shape); });
            auto* limits = benchmark::RegisterBenchmark(
                (std::string("BM_NewLimits/") + shapeName(shape)).c_str(),
                [shape](benchmark::State& state) { BM_NewLimits(state, shape); });
            auto* next = benchmark::RegisterBenchmark(
                (std::string("BM_NextExcursion/") + shapeName(shape)).c_str(),
                [shape](benchmark::State& state) { BM_NextExcursion(state, shape); });
            auto* days = benchmark::RegisterBenchmark(
                (std::string("BM_DaysOfShownRange/") + shapeName(shape)).c_str(),
                [shape](benchmark::State& state) { BM_DaysOfShownRange(state, shape); });
            for (auto* registered : {statistics, limits, next, days}) {
                registered->Arg(records)->Unit(benchmark::kMillisecond);
                if (sizes.smoke) {
                    registered->Iterations(1);
                }
            }
            // Each step zooms, untimed, which takes far longer than the statistics.
            statistics->Iterations(sizes.smoke ? 1 : 40);
            days->Iterations(sizes.smoke ? 1 : 40);
        }
    }
}

}  // namespace bench
