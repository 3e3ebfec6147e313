// One run of the group filter over a loaded file and the paint that shows it, as
// every keystroke in the group selector starts one: a group that holds a quarter of
// the records, and a partly typed number that matches nothing.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>

#include "BenchmarkSizes.h"
#include "EmptyWindow.h"
#include "LoggerFiles.h"
#include "app/MainWindow.h"

namespace bench {
namespace {

void runFilter(benchmark::State& state, const QString& text) {
    EmptyWindow window;
    app::TForm1& form = window.form;
    form.loadFile(QString::fromStdString(loggerFile(state.range(0))));
    form.groupSelector->setText(text);
    for (auto _ : state) {
        form.filterGroup();
        form.repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["points"] = static_cast<double>(form.temperatureSeries->count());
}

void BM_FilterOneGroupAndPaint(benchmark::State& state) {
    runFilter(state, QStringLiteral("002"));
}

void BM_FilterNoMatchAndPaint(benchmark::State& state) {
    runFilter(state, QStringLiteral("00"));
}

// The first opening of the group selector's list after a load whose group changes
// at every record: one entry per record.
void BM_OpenGroupListFirstTime(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        EmptyWindow window;
        app::TForm1& form = window.form;
        form.groupSelector->replaceEntries(
            entries, [](int index) { return QString::number(1000 + index % 250).mid(1); });
        state.ResumeTiming();
        form.groupSelector->showPopup();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form.groupSelector->hidePopup();
        state.ResumeTiming();
    }
}

}  // namespace

void registerFilterBenchmarks(const Sizes& sizes) {
    auto* list =
        benchmark::RegisterBenchmark("BM_OpenGroupListFirstTime", BM_OpenGroupListFirstTime);
    list->Arg(sizes.smoke ? 2'000 : 2'000'000)->Unit(benchmark::kMillisecond);
    if (sizes.smoke) {
        list->Iterations(1);
    }
    for (std::int64_t records : sizes.records) {
        for (auto* filter :
             {benchmark::RegisterBenchmark("BM_FilterOneGroupAndPaint", BM_FilterOneGroupAndPaint),
              benchmark::RegisterBenchmark("BM_FilterNoMatchAndPaint", BM_FilterNoMatchAndPaint)}) {
            filter->Arg(records)->Unit(benchmark::kMillisecond);
            if (sizes.smoke) {
                filter->Iterations(1);
            }
        }
    }
}

}  // namespace bench
