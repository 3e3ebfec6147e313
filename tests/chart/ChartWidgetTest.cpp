// The chart as a widget: repainting marks and what the window shows.
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "ui/chart/ChartWidget.h"
#include "ui/chart/LineSeries.h"

namespace {

constexpr chart::Rgb Red{255, 0, 0};
constexpr chart::Rgb Green{0, 128, 0};

// A window with the chart away from its corner, as the viewer's panel has it.
struct ChartInWindow {
    QWidget window;
    chart::ChartWidget* chart = new chart::ChartWidget(&window);
    chart::LineSeries* temperature = chart->addSeries("Series1", "Temperatura", Red);
    chart::LineSeries* humidity = chart->addSeries("Series2", "Vlaznost", Green);

    ChartInWindow() {
        window.resize(700, 420);
        chart->setGeometry(37, 23, 579, 304);
        for (int i = 0; i < 3000; ++i) {
            temperature->Add(20 + 5 * std::sin(i / 100.0), "01.01.2026 [00:00:00]", Red);
            humidity->Add(60 + 15 * std::cos(i / 70.0), "01.01.2026 [00:00:00]", Green);
        }
    }
    QImage alone() const {
        QImage image(chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        chart->renderTo(painter, image.size());
        return image;
    }
};

}  // namespace

class ChartWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsTheChartAsDrawnAlone() {
        ChartInWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Drawn through the window's own backing store, at the chart's offset.
        const QImage onScreen = w.window.screen()
                                    ->grabWindow(w.window.winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.copy(37, 23, 579, 304), w.alone());
        // Drawn by the widget into a picture of the window.
        const QImage grabbed = w.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.copy(37, 23, 579, 304), w.alone());
    }

    void settingsMarkTheChartForRepaintingOnlyWhenTheyChange() {
        ChartInWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::qWait(20);
        int paints = 0;
        struct Counter : QObject {
            int& count;
            explicit Counter(int& c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                count += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter(paints);
        w.chart->installEventFilter(&counter);
        w.chart->setView3D(false);
        w.temperature->setMarksVisible(false);
        w.chart->setMaxPointsPerPage(0);
        QTest::qWait(50);
        QCOMPARE(paints, 0);
        w.chart->setView3D(true);
        w.temperature->setMarksVisible(true);
        w.chart->setMaxPointsPerPage(10);
        QTest::qWait(50);
        QCOMPARE(paints, 1);
        QVERIFY(w.chart->View3D());
        QCOMPARE(w.chart->MaxPointsPerPage(), 10);
    }
};

QTEST_MAIN(ChartWidgetTest)
#include "ChartWidgetTest.moc"
