// The chart as a user meets it: a 1280 x 800 window that loaded a logger file
// through loadFile, driven through its own buttons, check boxes and mouse events.
// Every case runs on the three shapes of logger data at every size; the window of
// one file is kept while that file's cases run, then let go.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>
#include <string>

#include "BenchmarkSizes.h"
#include "EmptyWindow.h"
#include "LoggerFiles.h"

namespace bench {
namespace {

struct LoadedWindow {
    std::string path;
    EmptyWindow window;

    explicit LoadedWindow(std::string file) : path(std::move(file)) {
        window.form.loadFile(QString::fromStdString(path));
        window.form.repaint();
    }
    app::TForm1& form() { return window.form; }
    chart::ChartWidget& chart() { return *window.form.chart; }
};

std::unique_ptr<LoadedWindow>& keptWindow() {
    static std::unique_ptr<LoadedWindow> window;
    return window;
}

// The window that loaded the case's file: its shape is the case's, its size the
// argument.
LoadedWindow& windowOf(const benchmark::State& state, Shape shape) {
    const std::string path = loggerFile(state.range(0), shape);
    std::unique_ptr<LoadedWindow>& kept = keptWindow();
    if (!kept || kept->path != path) {
        kept.reset();  // one window of ten million records at a time
        kept = std::make_unique<LoadedWindow>(path);
    }
    return *kept;
}

void flushEvents() {
    QCoreApplication::processEvents();
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

QPointF plotCentre(chart::ChartWidget& chart) {
    const chart::PixelRect plot = chart.chartGeometry().layout.plotArea;
    return QPointF((plot.left + plot.right) / 2.0, (plot.top + plot.bottom) / 2.0);
}

void BM_Repaint(benchmark::State& state, Shape shape) {
    LoadedWindow& window = windowOf(state, shape);
    for (auto _ : state) {
        window.chart().repaint();
    }
}

// Repaints with a check box ticked, which is cleared again afterwards.
void repaintTicked(benchmark::State& state, LoadedWindow& window, QCheckBox* box) {
    box->click();
    flushEvents();
    for (auto _ : state) {
        window.chart().repaint();
    }
    box->click();
    flushEvents();
}

// "3D prikaz" ticked.
void BM_Repaint3D(benchmark::State& state, Shape shape) {
    LoadedWindow& window = windowOf(state, shape);
    repaintTicked(state, window, window.form().view3DBox);
}

// After two clicks on "Zoom": the middle 64 percent of the file.
void BM_RepaintZoomed(benchmark::State& state, Shape shape) {
    LoadedWindow& window = windowOf(state, shape);
    window.form().zoomInButton->click();
    window.form().zoomInButton->click();
    flushEvents();
    for (auto _ : state) {
        window.chart().repaint();
    }
    window.form().undoZoomButton->click();
    flushEvents();
}

// One click on "Zoom": every frame of its animation and the last repaint, each
// painted at once; "Normal" between the clicks is not timed.
void BM_ZoomClick(benchmark::State& state, Shape shape) {
    LoadedWindow& window = windowOf(state, shape);
    PaintCounter counter;
    window.chart().installEventFilter(&counter);
    for (auto _ : state) {
        window.form().zoomInButton->click();
        state.PauseTiming();
        window.form().undoZoomButton->click();
        flushEvents();
        state.ResumeTiming();
    }
    window.chart().removeEventFilter(&counter);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

// A right-button drag over the zoomed plot: each step moves the pointer 20 pixels
// one way or the other and the window paints what it shows then.
void BM_ScrollStep(benchmark::State& state, Shape shape) {
    LoadedWindow& window = windowOf(state, shape);
    chart::ChartWidget& chart = window.chart();
    window.form().zoomInButton->click();
    flushEvents();
    const QPointF centre = plotCentre(chart);
    sendMouse(chart, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
    int step = 0;
    for (auto _ : state) {
        const QPointF at = centre + QPointF(step++ % 2 == 0 ? 20 : 0, 0);
        sendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::RightButton);
        flushEvents();
    }
    sendMouse(chart, QEvent::MouseButtonRelease, centre, Qt::RightButton, Qt::NoButton);
    window.form().undoZoomButton->click();
    flushEvents();
}

// "Points" ticked: every point in range gets its value mark.
void BM_RepaintWithMarks(benchmark::State& state, Shape shape) {
    LoadedWindow& window = windowOf(state, shape);
    repaintTicked(state, window, window.form().marksBox);
}

// The pointer moving over the plot with no button held: the nearest point read,
// the tooltip moved and the line's two columns painted over the chart kept as a
// picture. Each move goes to another column.
void BM_PointerMove(benchmark::State& state, Shape shape) {
    LoadedWindow& window = windowOf(state, shape);
    chart::ChartWidget& chart = window.chart();
    const chart::PixelRect plot = chart.chartGeometry().layout.plotArea;
    PaintCounter counter;
    chart.installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(plot.left + 10 + (step++ % 500), plot.top + 50);
        sendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        flushEvents();
    }
    chart.removeEventFilter(&counter);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
    flushEvents();
}

}  // namespace

void registerWindowBenchmarks(const Sizes& sizes) {
    keepUntilExit([] { keptWindow().reset(); });
    using Case = void (*)(benchmark::State&, Shape);
    const std::pair<const char*, Case> cases[] = {
        {"BM_WindowRepaint", BM_Repaint},
        {"BM_WindowRepaint3D", BM_Repaint3D},
        {"BM_WindowRepaintZoomed", BM_RepaintZoomed},
        {"BM_WindowZoomClick", BM_ZoomClick},
        {"BM_WindowScrollStep", BM_ScrollStep},
        {"BM_WindowRepaintWithMarks", BM_RepaintWithMarks},
        {"BM_WindowPointerMove", BM_PointerMove},
    };
    // Value marks on a damp cellar's readings: humidity saturated for hours, group
    // runs of an eighth of the file.
    for (std::int64_t records : sizes.records) {
        auto* marks = benchmark::RegisterBenchmark(
            "BM_WindowRepaintWithMarks/damp",
            [](benchmark::State& state) { BM_RepaintWithMarks(state, Shape::DampCellar); });
        marks->Arg(records)->Unit(benchmark::kMillisecond);
        if (sizes.smoke) {
            marks->Iterations(1);
        }
    }
    // File by file, so that each file is loaded once.
    for (Shape shape : {Shape::Smooth, Shape::Noisy, Shape::Stepped}) {
        for (std::int64_t records : sizes.records) {
            for (const auto& [name, function] : cases) {
                const std::string fullName = std::string(name) + "/" + shapeName(shape);
                auto* benchmark = benchmark::RegisterBenchmark(
                    fullName.c_str(), [function = function, shape](benchmark::State& state) {
                        function(state, shape);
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
