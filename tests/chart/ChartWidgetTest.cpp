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
    bool shown() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QImage alone() const {
        QImage image(chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        chart->renderTo(painter, image.size());
        return image;
    }
};

// A drag in a few steps, as a hand makes it.
void drag(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(widget, button, {}, from);
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(widget, from + (to - from) * step / 4);
    }
    QTest::mouseRelease(widget, button, {}, to);
}

}  // namespace

class ChartWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsTheChartAsDrawnAlone() {
        ChartInWindow w;
        QVERIFY(w.shown());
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

    void aLeftDragRightAndDownZoomsIntoTheRectangle() {
        ChartInWindow w;
        QVERIFY(w.shown());
        const chart::PixelRect plot = w.chart->chartGeometry().layout.plotArea;
        const QPoint from(plot.left + 50, plot.top + 20);
        const QPoint to(plot.left + 250, plot.top + 120);
        const chart::AxisMaps before = w.chart->axisMaps();
        drag(w.chart, Qt::LeftButton, from, to);
        const chart::ChartAxes& axes = w.chart->axes();
        QVERIFY(!axes.BottomAxis.Automatic && !axes.LeftAxis.AutomaticMaximum);
        QCOMPARE(axes.BottomAxis.Minimum, before.bottom.toValue(from.x() + 0.5));
        QCOMPARE(axes.BottomAxis.Maximum, before.bottom.toValue(to.x() + 0.5));
        QCOMPARE(axes.LeftAxis.Minimum, before.left.toValue(to.y() + 0.5));
        QCOMPARE(axes.LeftAxis.Maximum, before.left.toValue(from.y() + 0.5));
    }

    void aLeftDragAnyOtherWayUndoesTheZoom_data() {
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("left and up") << QPoint(-40, -40);
        QTest::newRow("right and up") << QPoint(40, -40);
        QTest::newRow("left and down") << QPoint(-40, 40);
    }
    void aLeftDragAnyOtherWayUndoesTheZoom() {
        QFETCH(QPoint, offset);
        ChartInWindow w;
        QVERIFY(w.shown());
        w.chart->ZoomPercent(110);
        QVERIFY(!w.chart->axes().BottomAxis.Automatic);
        const chart::PixelRect plot = w.chart->chartGeometry().layout.plotArea;
        const QPoint middle((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
        drag(w.chart, Qt::LeftButton, middle, middle + offset);
        QVERIFY(w.chart->axes().BottomAxis.Automatic);
        QVERIFY(!w.chart->model().savedScales());
    }

    void shortDragsAndPressesOnTheTitleDoNothing() {
        ChartInWindow w;
        QVERIFY(w.shown());
        const chart::ChartAxes start = w.chart->axes();
        const chart::PixelRect plot = w.chart->chartGeometry().layout.plotArea;
        const QPoint inside(plot.left + 50, plot.top + 50);
        drag(w.chart, Qt::LeftButton, inside, inside + QPoint(10, 100));
        drag(w.chart, Qt::LeftButton, inside, inside + QPoint(100, 10));
        const QPoint title(w.chart->width() / 2, w.chart->chartGeometry().layout.titleTop + 3);
        drag(w.chart, Qt::LeftButton, title, title + QPoint(100, 100));
        QVERIFY(w.chart->axes() == start);
    }

    void aRightDragScrollsTheContentAlongWithThePointer() {
        ChartInWindow w;
        QVERIFY(w.shown());
        const chart::AxisMaps before = w.chart->axisMaps();
        const chart::PixelRect plot = w.chart->chartGeometry().layout.plotArea;
        const QPoint from(plot.left + 50, plot.top + 50);
        drag(w.chart, Qt::RightButton, from, from + QPoint(30, 0));
        const double shift = before.bottom.toValue(from.x()) - before.bottom.toValue(from.x() + 30);
        QCOMPARE(w.chart->axes().BottomAxis.Minimum, before.bottom.values().minimum + shift);
        QVERIFY(w.chart->axes().LeftAxis.AutomaticMaximum);
        // Leaving the plot area ends the scroll; moving back in does not resume it.
        const chart::ChartAxes scrolled = w.chart->axes();
        QTest::mousePress(w.chart, Qt::RightButton, {}, from);
        QTest::mouseMove(w.chart, QPoint(2, from.y()));
        QTest::mouseMove(w.chart, from + QPoint(20, 20));
        QTest::mouseRelease(w.chart, Qt::RightButton, {}, from + QPoint(20, 20));
        QVERIFY(w.chart->axes() == scrolled);
    }

    void settingsMarkTheChartForRepaintingOnlyWhenTheyChange() {
        ChartInWindow w;
        QVERIFY(w.shown());
        QTRY_VERIFY(!w.chart->repaintPending());  // the first paint is done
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
        QVERIFY(!w.chart->repaintPending());
        QCoreApplication::processEvents();
        QCOMPARE(paints, 0);
        w.chart->setView3D(true);
        w.temperature->setMarksVisible(true);
        w.chart->setMaxPointsPerPage(10);
        QVERIFY(w.chart->repaintPending());
        QTRY_VERIFY(!w.chart->repaintPending());
        QCoreApplication::processEvents();
        QCOMPARE(paints, 1);
        QVERIFY(w.chart->View3D());
        QCOMPARE(w.chart->MaxPointsPerPage(), 10);
    }
};

QTEST_MAIN(ChartWidgetTest)
#include "ChartWidgetTest.moc"
