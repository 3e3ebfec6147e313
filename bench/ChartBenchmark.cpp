// Repainting the chart, as every paint, zoom frame and scroll step does: a 1280 x 800
// chart with temperature and humidity curves of a logger file's length, and of ten
// million points.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchmarkSizes.h"
#include "ui/chart/ChartReader.h"
#include "ui/chart/ChartWidget.h"
#include "ui/chart/LineSeries.h"

namespace bench {
namespace {

constexpr chart::Rgb Red{255, 0, 0};
constexpr chart::Rgb Green{0, 128, 0};

struct FilledChart {
    chart::ChartWidget widget;
    chart::LineSeries* temperature = widget.addSeries("Series1", "Temperatura (\u00b0C)", Red);
    chart::LineSeries* humidity = widget.addSeries("Series2", "Vlaznost (%RH)", Green);
    // The pointer's reading, attached beside the chart as the window attaches it.
    chart::ChartReader* reader = new chart::ChartReader(&widget);
    QImage image{1280, 800, QImage::Format_RGB32};

    explicit FilledChart(std::int64_t points) {
        widget.resize(image.size());
        temperature->reserve(static_cast<std::size_t>(points));
        humidity->reserve(static_cast<std::size_t>(points));
        char label[32];
        for (std::int64_t i = 0; i < points; ++i) {
            // Readings every 10 minutes, with a daily cycle and some noise.
            const double day = static_cast<double>(i) / 144.0;
            const double daily = std::sin(6.283185307 * day);
            const double noise = std::sin(static_cast<double>(i) * 12.9898) * 0.5;
            const int minutes = static_cast<int>(i % 144) * 10;
            std::snprintf(label, sizeof label, "%02d.%02d.2026 [%02d:%02d:00]",
                          static_cast<int>(1 + i / 144 % 28), static_cast<int>(1 + i / 4032 % 12),
                          minutes / 60, minutes % 60);
            temperature->add(21 + 3 * daily + noise, label, Red);
            humidity->add(55 - 10 * daily + noise, label, Green);
        }
    }

    void repaint() {
        QPainter painter(&image);
        widget.renderTo(painter, image.size());
    }
};

// Filling ten million points takes a while, so each size is filled once, and the
// charts are released before the application.
std::map<std::int64_t, std::unique_ptr<FilledChart>>& filledCharts() {
    static std::map<std::int64_t, std::unique_ptr<FilledChart>> charts;
    return charts;
}

FilledChart& chartOf(std::int64_t points) {
    std::unique_ptr<FilledChart>& chart = filledCharts()[points];
    if (!chart) {
        if (filledCharts().size() == 1) {
            keepUntilExit([] { filledCharts().clear(); });
        }
        chart = std::make_unique<FilledChart>(points);
        chart->repaint();  // builds the min/max pyramids and measures the labels once
    }
    return *chart;
}

void BM_Repaint(benchmark::State& state) {
    FilledChart& chart = chartOf(state.range(0));
    for (auto _ : state) {
        chart.repaint();
    }
}

void BM_RepaintZoomedIn(benchmark::State& state) {
    FilledChart& chart = chartOf(state.range(0));
    chart::ChartAxes axes = chart.widget.axes();
    axes.BottomAxis.fix(state.range(0) * 0.4, state.range(0) * 0.45);
    chart.widget.setAxes(axes);
    for (auto _ : state) {
        chart.repaint();
    }
    chart.widget.setAxes(chart::ChartAxes());
}

void BM_Repaint3D(benchmark::State& state) {
    FilledChart& chart = chartOf(state.range(0));
    chart.widget.setView3D(true);
    for (auto _ : state) {
        chart.repaint();
    }
    chart.widget.setView3D(false);
}

struct PaintCounter : QObject {
    int& paints;
    explicit PaintCounter(int& count) : paints(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A click on "Zoom": every frame of the animation and the last repaint, each painted
// at once on a shown window.
void BM_ZoomClick(benchmark::State& state) {
    FilledChart& chart = chartOf(state.range(0));
    // Shown once and kept shown: a window shown again is exposed only later.
    chart.widget.show();
    while (!chart.widget.windowHandle()->isExposed()) {
        QCoreApplication::processEvents();
    }
    int paints = 0;
    PaintCounter counter(paints);
    chart.widget.installEventFilter(&counter);
    for (auto _ : state) {
        chart.widget.ZoomPercent(110);
        state.PauseTiming();
        chart.widget.undoZoom();
        state.ResumeTiming();
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

// The pointer moving over the plot with no button held, as the window delivers it:
// the nearest point read, the tooltip moved and the line's two columns painted over
// the chart kept as a picture. Each move goes to another column.
void BM_PointerMove(benchmark::State& state) {
    FilledChart& chart = chartOf(state.range(0));
    chart.widget.show();
    while (!chart.widget.windowHandle()->isExposed()) {
        QCoreApplication::processEvents();
    }
    const chart::PixelRect plot = chart.widget.chartGeometry().layout.plotArea;
    int paints = 0;
    PaintCounter counter(paints);
    chart.widget.installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(plot.left + 10 + (step++ % 500), plot.top + 50);
        QMouseEvent move(QEvent::MouseMove, at, chart.widget.mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&chart.widget, &move);
        QCoreApplication::processEvents();
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart.widget, &leave);
    QCoreApplication::processEvents();
}

// The first repaint after a load also builds the pyramids and measures the labels.
void BM_FirstRepaintAfterFilling(benchmark::State& state) {
    FilledChart& chart = chartOf(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        chart.temperature->add(20.0, "01.01.2026 [00:00:00]", Red);  // drops what was built
        chart.humidity->add(50.0, "01.01.2026 [00:00:00]", Green);
        state.ResumeTiming();
        chart.repaint();
    }
}

// Value marks box every point in range at every repaint.
void BM_RepaintWithMarks(benchmark::State& state) {
    FilledChart& chart = chartOf(state.range(0));
    chart.temperature->setMarksVisible(true);
    chart.humidity->setMarksVisible(true);
    for (auto _ : state) {
        chart.repaint();
    }
    chart.temperature->setMarksVisible(false);
    chart.humidity->setMarksVisible(false);
}

}  // namespace

void registerChartBenchmarks(const Sizes& sizes) {
    // The largest logger file and ten million points; marks at every size.
    const std::vector<std::int64_t> repaintSizes =
        sizes.smoke ? sizes.records : std::vector<std::int64_t>{65'535, 10'000'000};
    auto add = [&](const char* name, void (*function)(benchmark::State&),
                   const std::vector<std::int64_t>& points) {
        for (std::int64_t count : points) {
            auto* benchmark = benchmark::RegisterBenchmark(name, function);
            benchmark->Arg(count)->Unit(benchmark::kMillisecond);
            if (sizes.smoke) {
                benchmark->Iterations(1);
            }
        }
    };
    add("BM_Repaint", BM_Repaint, repaintSizes);
    add("BM_RepaintZoomedIn", BM_RepaintZoomedIn, repaintSizes);
    add("BM_Repaint3D", BM_Repaint3D, {repaintSizes.front()});
    add("BM_ZoomClick", BM_ZoomClick, repaintSizes);
    add("BM_PointerMove", BM_PointerMove, repaintSizes);
    add("BM_FirstRepaintAfterFilling", BM_FirstRepaintAfterFilling, {repaintSizes.front()});
    add("BM_RepaintWithMarks", BM_RepaintWithMarks, sizes.records);
}

}  // namespace bench
