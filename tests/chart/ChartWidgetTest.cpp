// The chart as a widget: repainting marks and what the window shows.
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <functional>

#include "ui/chart/ChartReader.h"
#include "ui/chart/ChartWidget.h"
#include "ui/chart/LineSeries.h"

namespace {

// Each series is given a colour, and every point added below carries that same colour again.
constexpr chart::Rgb Red{255, 0, 0};
constexpr chart::Rgb Green{0, 128, 0};

// A window with the chart away from its corner, as the viewer's panel has it.
struct ChartInWindow {
    // Members are built in declaration order, so the window exists before the chart parented to
    // it, and the chart exists before the two series and the reader that take it.
    QWidget window;
    chart::ChartWidget* chart = new chart::ChartWidget(&window);
    // The second string is the name the reading's tooltip lines begin with, as the pointer test
    // checks for "Temperatura: " and "Vlaznost: ".
    chart::LineSeries* temperature = chart->addSeries("Series1", "Temperatura", Red);
    chart::LineSeries* humidity = chart->addSeries("Series2", "Vlaznost", Green);
    // The pointer's reading, attached from beside the chart as the viewer attaches it.
    chart::ChartReader* reader = new chart::ChartReader(chart);

    ChartInWindow() {
        window.resize(700, 420);
        chart->setGeometry(37, 23, 579, 304);
        // 3000 points per series over a plot only a few hundred pixels wide put many indices into
        // each column, so the reading has to pick one. Temperature swings between 15 and 25 and
        // humidity between 45 and 75, with every point given the same time label.
        for (int i = 0; i < 3000; ++i) {
            temperature->add(20 + 5 * std::sin(i / 100.0), "01.01.2026 [00:00:00]", Red);
            humidity->add(60 + 15 * std::cos(i / 70.0), "01.01.2026 [00:00:00]", Green);
        }
    }
    bool shown() {
        // Each test checks this result, so nothing is grabbed or moved over before the window has
        // been exposed on screen.
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QImage alone() const {
        // renderTo draws into an image of the chart's size with no window involved, and this is
        // the reference every on-screen picture is compared against. RGB32 matches the format the
        // grabs are converted to, so QCOMPARE cannot fail on format alone.
        QImage image(chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        chart->renderTo(painter, image.size());
        return image;
    }
};

// The chart as it is on screen now: what the window's last paints left, without
// painting anything again.
QImage onScreen(ChartInWindow& w) {
    // Pending events are handled first so that any paint already queued has reached the window
    // before the screen is read. The grab is then cropped to the chart's geometry inside the
    // window.
    QCoreApplication::processEvents();
    const QImage window = w.window.screen()->grabWindow(w.window.winId()).toImage();
    return window.copy(w.chart->geometry()).convertToFormat(QImage::Format_RGB32);
}

// The chart as the window shows it now.
QImage grabbed(chart::ChartWidget* chart) {
    // QWidget::grab has the widget paint itself again into a pixmap, so this shows what a fresh
    // paint produces rather than what is left on screen.
    return chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The chart drawn alone with the reading line at a column of the plot.
QImage withReadingLine(QImage image, const chart::ChartWidget* chart, int column) {
    const chart::PixelRect plot = chart->chartGeometry().layout.plotArea;
    // The expected line is one pixel wide at the given column, spans the plot's full height and
    // uses the palette's text colour.
    QPainter painter(&image);
    painter.fillRect(QRect(column, plot.top, 1, plot.height()),
                     chart->palette().color(QPalette::Text));
    return image;
}

// A drag in a few steps, as a hand makes it.
void drag(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(widget, button, {}, from);
    // The four moves land a quarter, a half, three quarters and all of the way. From (100, 50) to
    // (300, 150) they reach (150, 75), (200, 100), (250, 125) and (300, 150), so the last move
    // already sits at the release point.
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(widget, from + (to - from) * step / 4);
    }
    QTest::mouseRelease(widget, button, {}, to);
}

}  // namespace

class ChartWidgetTest : public QObject {
    Q_OBJECT
private slots:
    // The window holds the chart at an offset from its corner, so a grab of the whole window has
    // to be cropped at that offset to match the chart drawn alone.
    void theWindowShowsTheChartAsDrawnAlone() {
        ChartInWindow w;
        QVERIFY(w.shown());
        // Drawn through the window's own backing store, at the chart's offset.
        QCOMPARE(w.chart->geometry(), QRect(37, 23, 579, 304));
        QCOMPARE(onScreen(w), w.alone());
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
        // The axis maps are taken before the drag, because the zoom changes them, and the expected
        // ends are the values that lay under the press and release points.
        const chart::AxisMaps before = w.chart->axisMaps();
        drag(w.chart, Qt::LeftButton, from, to);
        const chart::ChartAxes& axes = w.chart->axes();
        QVERIFY(!axes.BottomAxis.Automatic && !axes.LeftAxis.AutomaticMaximum);
        // Each edge is the value at the pixel's centre, hence the 0.5. On the value axis the lower
        // edge comes from the release point, since y grows downward while values grow upward.
        QCOMPARE(axes.BottomAxis.Minimum, before.bottom.toValue(from.x() + 0.5));
        QCOMPARE(axes.BottomAxis.Maximum, before.bottom.toValue(to.x() + 0.5));
        QCOMPARE(axes.LeftAxis.Minimum, before.left.toValue(to.y() + 0.5));
        QCOMPARE(axes.LeftAxis.Maximum, before.left.toValue(from.y() + 0.5));
    }

    void aLeftDragAnyOtherWayUndoesTheZoom_data() {
        // Each row is one of the three directions other than right and down, 40 pixels along each
        // axis.
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("left and up") << QPoint(-40, -40);
        QTest::newRow("right and up") << QPoint(40, -40);
        QTest::newRow("left and down") << QPoint(-40, 40);
    }
    void aLeftDragAnyOtherWayUndoesTheZoom() {
        QFETCH(QPoint, offset);
        ChartInWindow w;
        QVERIFY(w.shown());
        // A zoom is made first, so that the drag has saved scales to drop and a fixed bottom axis
        // to free.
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
        // Each of the first two drags is 10 pixels along one axis, though long along the other,
        // and neither may zoom.
        drag(w.chart, Qt::LeftButton, inside, inside + QPoint(10, 100));
        drag(w.chart, Qt::LeftButton, inside, inside + QPoint(100, 10));
        // This point is 3 pixels below the title's top, across the chart's middle, and lies on the
        // title. A press there starts no gesture, even when a long right-and-down drag follows.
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
        // The shift is negative for a rightward move because values grow to the right. The content
        // follows the pointer, so the bottom axis's minimum drops by the value span that 30 pixels
        // cover.
        const double shift = before.bottom.toValue(from.x()) - before.bottom.toValue(from.x() + 30);
        QCOMPARE(w.chart->axes().BottomAxis.Minimum, before.bottom.values().minimum + shift);
        QVERIFY(w.chart->axes().LeftAxis.AutomaticMaximum);
        // Leaving the plot area ends the scroll; moving back in does not resume it.
        const chart::ChartAxes scrolled = w.chart->axes();
        QTest::mousePress(w.chart, Qt::RightButton, {}, from);
        // x = 2 lies in the chart's left margin, outside the plot. After both moves the axes must
        // still equal those from before the press.
        QTest::mouseMove(w.chart, QPoint(2, from.y()));
        QTest::mouseMove(w.chart, from + QPoint(20, 20));
        QTest::mouseRelease(w.chart, Qt::RightButton, {}, from + QPoint(20, 20));
        QVERIFY(w.chart->axes() == scrolled);
    }

    // The pointer reads the nearest point in every view; the line is drawn over the
    // chart kept as a picture, which must equal the chart drawn afresh.
    void thePointerReadsTheNearestPoint_data() {
        QTest::addColumn<QString>("view");
        QTest::newRow("full") << "";
        QTest::newRow("zoomed") << "zoomed";
        QTest::newRow("paged") << "paged";
        QTest::newRow("scrolled") << "scrolled";
        QTest::newRow("3D") << "3D";
    }
    void thePointerReadsTheNearestPoint() {
        QFETCH(QString, view);
        ChartInWindow w;
        QVERIFY(w.shown());
        // Each view changes the chart before the plot area is read, so the positions below come
        // from the layout that view has.
        if (view == "zoomed") {
            w.chart->ZoomPercent(300);
        } else if (view == "paged") {
            w.chart->setMaxPointsPerPage(40);
        } else if (view == "3D") {
            w.chart->setView3D(true);
        }
        const chart::PixelRect plot = w.chart->chartGeometry().layout.plotArea;
        if (view == "scrolled") {
            // The scrolled view is a 180-pixel right drag, which moves the content right and can
            // leave the pointer left of the first point.
            drag(w.chart, Qt::RightButton, QPoint(plot.left + 20, plot.top + 20),
                 QPoint(plot.left + 200, plot.top + 20));
        }
        const QPoint at(plot.left + plot.width() / 3, plot.top + 30);
        QTest::mouseMove(w.chart, at);
        const chart::AxisMaps maps = w.chart->axisMaps();
        const auto reading = w.reader->reading();
        QVERIFY(reading.has_value());
        // The expected index is the rounded value under the pixel's centre. It is clamped to 0
        // where the pointer lies left of index 0, as it can in the scrolled view.
        const double nearest = std::round(maps.bottom.toValue(at.x() + 0.5));
        QCOMPARE(static_cast<double>(reading->index), std::max(0.0, nearest));
        // The line is drawn at the nearest point's own column, the floor of its pixel position,
        // not at the pointer's column.
        QCOMPARE(
            reading->column,
            static_cast<int>(std::floor(maps.bottom.toPixel(static_cast<double>(reading->index)))));
        // The tooltip appears only after event processing, so it is waited for rather than checked
        // at once.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), w.reader->text());
        const QStringList lines = QToolTip::text().split('\n');
        QCOMPARE(lines.size(), 3);
        // The temperature line is rebuilt from the stored point using formatValue and these two
        // strings, so any change in how the reading formats values shows up here.
        QCOMPARE(lines[1], QString("Temperatura: ") +
                               QString::fromStdString(chart::formatValue(
                                   w.temperature->points().value(reading->index), {",", "."})));
        QVERIFY(lines[2].startsWith("Vlaznost: "));
        QCOMPARE(grabbed(w.chart), withReadingLine(w.alone(), w.chart, reading->column));
        // Moving on moves the line and keeps the picture current; on screen the old
        // line is gone without anything painted afresh.
        QCOMPARE(onScreen(w), withReadingLine(w.alone(), w.chart, reading->column));
        QTest::mouseMove(w.chart, at + QPoint(37, 5));
        // The move must reach another point's column in every view; otherwise the pictures below
        // could not show whether the old line was removed.
        QVERIFY(w.reader->reading()->column != reading->column);
        QCOMPARE(onScreen(w), withReadingLine(w.alone(), w.chart, w.reader->reading()->column));
        QCOMPARE(grabbed(w.chart),
                 withReadingLine(w.alone(), w.chart, w.reader->reading()->column));
    }

    void theReadingGoesAwayOffThePlotOnAPressAndWhenTheChartChanges() {
        ChartInWindow w;
        QVERIFY(w.shown());
        const chart::PixelRect plot = w.chart->chartGeometry().layout.plotArea;
        const QPoint inside(plot.left + 100, plot.top + 40);
        int step = 0;
        // Each round reads at a point a pixel away from the last, runs the action, and checks that
        // the reading, its tooltip and its line are gone and that no repaint is left waiting. Only
        // then are the pictures compared.
        const auto readAndThen = [&](const std::function<void()>& action) {
            // A move to where the pointer already is would not be delivered.
            QTest::mouseMove(w.chart, inside + QPoint(++step, 0));
            QVERIFY(w.reader->reading().has_value());
            QTRY_VERIFY(QToolTip::isVisible());
            action();
            QVERIFY(!w.reader->reading().has_value());
            QTRY_VERIFY(!QToolTip::isVisible());
            QTRY_VERIFY(!w.chart->repaintPending());
            QCOMPARE(grabbed(w.chart), w.alone());
            // Read again: the picture under the line is the chart as it is now.
            QTest::mouseMove(w.chart, inside - QPoint(step, 0));
            QVERIFY(w.reader->reading().has_value());
            QCOMPARE(grabbed(w.chart),
                     withReadingLine(w.alone(), w.chart, w.reader->reading()->column));
        };
        // The first three actions take the pointer off the plot: left of it, just below it, and
        // out of the widget through a Leave event sent directly.
        readAndThen([&] { QTest::mouseMove(w.chart, QPoint(plot.left - 5, plot.top + 40)); });
        readAndThen([&] { QTest::mouseMove(w.chart, QPoint(plot.left + 100, plot.bottom + 2)); });
        readAndThen([&] {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w.chart, &leave);
        });
        // The next four change the chart itself through paging, a new point, a zoom and a resize,
        // each of which can move the points under the line.
        readAndThen([&] { w.chart->setMaxPointsPerPage(100); });
        readAndThen([&] { w.temperature->add(99, "x", Red); });
        readAndThen([&] { w.chart->ZoomPercent(110); });
        readAndThen([&] { w.chart->resize(w.chart->width() - 40, w.chart->height() - 20); });
        // A click on the plot, a press and release at one spot, clears the reading too.
        readAndThen([&] {
            QTest::mousePress(w.chart, Qt::LeftButton, {}, inside);
            QTest::mouseRelease(w.chart, Qt::LeftButton, {}, inside);
        });
    }

    void readingNeitherStartsNorChangesADrag() {
        // The two windows are identical. One is only dragged, while the other is first read and
        // then dragged the same way, so any effect of the reading shows up as a difference in the
        // axes.
        ChartInWindow plain;
        ChartInWindow read;
        QVERIFY(plain.shown() && read.shown());
        // Both charts have the same geometry, so plain's plot area serves for read as well.
        const chart::PixelRect plot = plain.chart->chartGeometry().layout.plotArea;
        const QPoint from(plot.left + 50, plot.top + 20);
        const QPoint to(plot.left + 250, plot.top + 120);
        drag(plain.chart, Qt::LeftButton, from, to);
        QTest::mouseMove(read.chart, from + QPoint(5, 5));
        QTest::mouseMove(read.chart, from);
        QVERIFY(read.chart->axes().BottomAxis.Automatic);  // moving alone zooms nothing
        drag(read.chart, Qt::LeftButton, from, to);
        QVERIFY(read.chart->axes() == plain.chart->axes());
        // No reading remains after the drag, even though the pointer ended inside the plot.
        QVERIFY(!read.reader->reading().has_value());
    }

    // What is drawn for a printer or an image never has the reading.
    void theReadingIsOnlyOnScreen() {
        ChartInWindow w;
        QVERIFY(w.shown());
        // The reference is taken before any reading exists, so equality afterwards shows that
        // renderTo leaves the line out.
        const QImage before = w.alone();
        const chart::PixelRect plot = w.chart->chartGeometry().layout.plotArea;
        QTest::mouseMove(w.chart, QPoint(plot.left + 100, plot.top + 40));
        QVERIFY(w.reader->reading().has_value());
        QCOMPARE(w.alone(), before);
    }

    void settingsMarkTheChartForRepaintingOnlyWhenTheyChange() {
        ChartInWindow w;
        QVERIFY(w.shown());
        QTRY_VERIFY(!w.chart->repaintPending());  // the first paint is done
        int paints = 0;
        // Counter counts paint events on the chart and returns false, so each event still reaches
        // the chart.
        struct Counter : QObject {
            int& count;
            explicit Counter(int& c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                count += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter(paints);
        w.chart->installEventFilter(&counter);
        // These three calls repeat settings the chart already has, so none of them may mark it for
        // repainting or cause a paint.
        w.chart->setView3D(false);
        w.temperature->setMarksVisible(false);
        w.chart->setMaxPointsPerPage(0);
        QVERIFY(!w.chart->repaintPending());
        QCoreApplication::processEvents();
        QCOMPARE(paints, 0);
        // Three real changes in a row must mark the chart once and lead to exactly one paint, not
        // one paint per change.
        w.chart->setView3D(true);
        w.temperature->setMarksVisible(true);
        w.chart->setMaxPointsPerPage(10);
        QVERIFY(w.chart->repaintPending());
        QTRY_VERIFY(!w.chart->repaintPending());
        QCoreApplication::processEvents();
        QCOMPARE(paints, 1);
        // The values themselves must have changed, not just the repaint.
        QVERIFY(w.chart->View3D());
        QCOMPARE(w.chart->MaxPointsPerPage(), 10);
    }
};

QTEST_MAIN(ChartWidgetTest)
#include "ChartWidgetTest.moc"
