// The view and print commands through the real window: the zoom buttons, 3D,
// value marks, the keypad's points per page, and printing to a PDF file.
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "FakePrinter.h"
#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// Each reading's temperature cycles 20 to 26 (i % 7), its humidity 40 to 69 (i % 30), and its
// group byte rises by one every 50 readings. So readings 0 to 49 are group 1 and 50 to 99 group 2,
// and the humidity first reaches 69 at reading 29: a file of 100 has 69 as its largest value, a
// file of 5 has 44.
std::vector<data::DtsRecord> readings(int count) {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(reading(20 + i % 7, 40 + i % 30, static_cast<std::uint8_t>(1 + i / 50),
                                  46083, i / 144.0));
    }
    return records;
}

// A window already loaded through the real file dialog, with 100 readings unless told otherwise.
struct LoadedWindow : ViewerWindow {
    FileFolder files;
    explicit LoadedWindow(int records = 100) {
        loadThroughDialog(*this, files.writeRecords("log.dts", readings(records)));
    }
    // The keypad flag is added to whatever modifiers the caller passes, so a test can check that
    // Shift or Ctrl+Alt do not stop the keypad keys from counting.
    void pressKeypad(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        press(key, modifiers | Qt::KeypadModifier);
    }
    chart::AxisRange bottom() const { return form.chart->model().bottomRange(); }
};

// Runs a program of poppler-utils; empty when it is not there or fails.
QString run(const QString& program, const QStringList& arguments) {
    // The program is looked up first, so a missing poppler tool gives an empty string instead of a
    // failed start.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        return QString();
    }
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds; output is only returned for exit code 0, so any failure reads as
    // empty text.
    process.waitForFinished(60'000);
    return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// Each channel is allowed to fall to 251, so near-white pixels from anti-aliasing at 50 dpi still
// count as paper.
bool isWhite(QRgb pixel) {
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

}  // namespace

class ViewCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function, so each one starts in the C locale whatever the one
    // before set.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Each keypad plus adds 10 to the points per page and minus takes 10 off without going below
    // 0, where 0 means no paging. Example: three pluses give 30, so the first page shows readings
    // 0 to 29. A minus at 0, or after one plus, leaves 0 and the whole file, 0 to 99.
    void theKeypadSetsThePointsPerPage_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<QList<int>>("keys");  // Qt keys, each pressed on the keypad
        QTest::addColumn<int>("perPage");
        QTest::addColumn<double>("lastX");
        const int plus = Qt::Key_Plus;
        const int minus = Qt::Key_Minus;
        QTest::newRow("three pluses") << 100 << QList<int>{plus, plus, plus} << 30 << 29.0;
        QTest::newRow("minus at 0") << 100 << QList<int>{minus} << 0 << 99.0;
        QTest::newRow("minus at 10") << 100 << QList<int>{plus, minus} << 0 << 99.0;
        QTest::newRow("short page") << 5 << QList<int>{plus} << 10 << 8.0;
        QTest::newRow("first of three pages") << 25 << QList<int>{plus} << 10 << 9.0;
    }
    void theKeypadSetsThePointsPerPage() {
        QFETCH(int, records);
        QFETCH(QList<int>, keys);
        QFETCH(int, perPage);
        QFETCH(double, lastX);
        LoadedWindow w(records);
        for (int key : keys) {
            w.pressKeypad(static_cast<Qt::Key>(key));
        }
        QCOMPARE(w.form.chart->MaxPointsPerPage(), perPage);
        QCOMPARE(w.bottom().minimum, 0.0);
        QCOMPARE(w.bottom().maximum, lastX);
        // The value axis is not paged: 69 is the largest humidity of the whole file.
        QCOMPARE(w.form.chart->model().leftRange().maximum,
                 records >= 30 ? 69.0 : 40.0 + records - 1);
    }

    void onlyTheKeypadsPlusAndMinusCountWhateverTheModifiers() {
        LoadedWindow w;
        // The main keyboard's plus and minus carry no keypad flag and must leave paging off.
        w.press(Qt::Key_Plus);
        w.press(Qt::Key_Minus);
        QCOMPARE(w.form.chart->MaxPointsPerPage(), 0);
        w.pressKeypad(Qt::Key_Plus, Qt::ShiftModifier);
        // Two keypad pluses with modifiers still count: 0, then 10, then 20.
        w.pressKeypad(Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(w.form.chart->MaxPointsPerPage(), 20);
    }

    void theKeypadPlusInTheSelectorAlsoTypesAndFilters() {
        LoadedWindow w;
        w.form.groupSelector->setFocus();
        w.form.groupSelector->lineEdit()->selectAll();
        // Typing "001" into the selector filters to group 1, the first 50 of the 100 readings.
        w.type("001");
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(50));
        // The same keypad plus both pages the chart and is typed into the selector. The text
        // "001+" then names no group, so the series empties and the title becomes the file name
        // joined to that text.
        w.pressKeypad(Qt::Key_Plus);
        QCOMPARE(w.form.chart->MaxPointsPerPage(), 10);
        QCOMPARE(w.form.groupSelector->Text(), QString("001+"));
        QCOMPARE(w.form.chart->model().titleLines(), std::vector<std::string>{"log.dts-001+"});
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(0));
    }

    // The buttons' worked examples: each range after "Zoom", then "Zoom-", then
    // "Normal", as bottom from, to, value axis from, to.
    void theZoomButtonsZoomAndNormalUndoes_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("peakAt");  // a humidity of 100 at this reading; -1: none
        QTest::addColumn<QList<double>>("loaded");
        QTest::addColumn<QList<double>>("zoomed");
        QTest::addColumn<QList<double>>("zoomedOut");
        // "Zoom" moves each end in by a tenth of the current width: 99 × 0.1 = 9.9, giving 9.9 to
        // 89.1, and 0 to 69 becomes 6.9 to 62.1. "Zoom-" moves each end out by a tenth of the new
        // width: 79.2 × 0.1 = 7.92, giving 1.98 to 97.02, and 55.2 × 0.1 = 5.52 gives 1.38 to
        // 67.62.
        QTest::newRow("100 readings, humidity up to 69")
            << 100 << -1 << QList<double>{0, 99, 0, 69} << QList<double>{9.9, 89.1, 6.9, 62.1}
            << QList<double>{1.98, 97.02, 1.38, 67.62};
        // One humidity of 100 at reading 30 makes the value axis 0 to 100. Zoom takes 10 off each
        // end, giving 10 to 90, and zooming out adds 8 back, a tenth of 80, giving 2 to 98.
        QTest::newRow("50 readings, a value axis of 0 to 100")
            << 50 << 30 << QList<double>{0, 49, 0, 100} << QList<double>{4.9, 44.1, 10, 90}
            << QList<double>{0.98, 48.02, 2, 98};
    }
    void theZoomButtonsZoomAndNormalUndoes() {
        QFETCH(int, records);
        QFETCH(int, peakAt);
        QFETCH(QList<double>, loaded);
        QFETCH(QList<double>, zoomed);
        QFETCH(QList<double>, zoomedOut);
        std::vector<data::DtsRecord> file = readings(records);
        // Temperatures are flattened to 20 and every other humidity to 40, so that single peak
        // alone sets the top of the value axis.
        if (peakAt >= 0) {
            for (int i = 0; i < records; ++i) {
                file[static_cast<std::size_t>(i)].Temperature = 20;
                file[static_cast<std::size_t>(i)].Humidity = i == peakAt ? 100 : 40;
            }
        }
        // A plain ViewerWindow is used because the file is built here rather than by LoadedWindow.
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("log.dts", file));
        const chart::ChartModel& chart = w.form.chart->model();
        // Each as near as doubles allow.
        auto expectRanges = [&](const QList<double>& expected) {
            QCOMPARE(chart.bottomRange().minimum, expected[0]);
            QCOMPARE(chart.bottomRange().maximum, expected[1]);
            QCOMPARE(chart.leftRange().minimum, expected[2]);
            QCOMPARE(chart.leftRange().maximum, expected[3]);
        };
        expectRanges(loaded);
        QTest::mouseClick(w.form.zoomInButton, Qt::LeftButton);
        expectRanges(zoomed);
        QTest::mouseClick(w.form.zoomOutButton, Qt::LeftButton);
        expectRanges(zoomedOut);
        QTest::mouseClick(w.form.undoZoomButton, Qt::LeftButton);
        expectRanges(loaded);
        // After "Normal" the bottom axis is automatic again, and the value axis has a fixed
        // minimum with an automatic maximum.
        QVERIFY(w.form.chart->axes().BottomAxis.Automatic);
        QVERIFY(!w.form.chart->axes().LeftAxis.minimumIsAutomatic());
        QVERIFY(w.form.chart->axes().LeftAxis.maximumIsAutomatic());
    }

    void switching3DKeepsAZoomedRange() {
        LoadedWindow w;
        QTest::mouseClick(w.form.zoomInButton, Qt::LeftButton);
        // The whole axes state after one zoom is copied, so the 3D round trip can be compared
        // against every field of it.
        const chart::ChartAxes zoomed = w.form.chart->axes();
        QTest::mouseClick(w.form.view3DBox, Qt::LeftButton);
        QVERIFY(w.form.view3DBox->isChecked() && w.form.chart->View3D());
        QTest::mouseClick(w.form.view3DBox, Qt::LeftButton);
        QVERIFY(!w.form.view3DBox->isChecked() && !w.form.chart->View3D());
        QVERIFY(w.form.chart->axes() == zoomed);
    }

    void marksStayOnThroughANewLoadUntilCleared() {
        LoadedWindow w;
        // Before marks are switched on, the humidity marks are in label style. Ticking the box
        // makes both series show them in value style.
        QCOMPARE(w.form.humiditySeries->Marks().Style, chart::MarkStyle::Label);
        QTest::mouseClick(w.form.marksBox, Qt::LeftButton);
        QVERIFY(w.form.temperatureSeries->Marks().Visible &&
                w.form.humiditySeries->Marks().Visible);
        QCOMPARE(w.form.humiditySeries->Marks().Style, chart::MarkStyle::Value);
        // A second load must not clear the marks: only unticking the box hides them, and the value
        // style stays.
        loadThroughDialog(w, w.files.writeRecords("next.dts", readings(20)));
        QVERIFY(w.form.temperatureSeries->Marks().Visible &&
                w.form.humiditySeries->Marks().Visible);
        QTest::mouseClick(w.form.marksBox, Qt::LeftButton);
        QVERIFY(!w.form.temperatureSeries->Marks().Visible &&
                !w.form.humiditySeries->Marks().Visible);
        QCOMPARE(w.form.temperatureSeries->Marks().Style, chart::MarkStyle::Value);
    }

    void printingWritesOnePageWithTheChartInsideTheMargins() {
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
            // The test needs pdfinfo to read the title and page count and pdftoppm to rasterise
            // the page, so it is skipped when either is absent.
            QSKIP("pdfinfo and pdftoppm (poppler-utils) are not installed");
        }
        LoadedWindow w;
        // 3D and marks are switched on so the printed chart holds more than the plain curves.
        QTest::mouseClick(w.form.view3DBox, Qt::LeftButton);
        QTest::mouseClick(w.form.marksBox, Qt::LeftButton);
        const QString pdf = w.files.path("chart.pdf");
        QPrinter& printer = w.form.printerSetupDialog->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Margins of different widths: the chart goes into the printable area.
        printer.setPageMargins(QMarginsF(30, 20, 10, 40), QPageLayout::Millimeter);
        const auto dialog1 =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        QTest::mouseClick(w.form.printButton, Qt::LeftButton);
        // The printing flag is cleared again once the print command returns.
        QVERIFY(!w.form.chart->printing());
        QVERIFY(QFileInfo(pdf).size() > 0);
        const QString info = run("pdfinfo", {pdf});
        // The document title is the chart's object name, Chart1.
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Chart1\\n")), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));

        const QString page = w.files.path("page");
        // At 50 dpi, -singlefile writes page.png with no page-number suffix.
        run("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, page});
        const QImage image(page + ".png");
        QVERIFY(!image.isNull());
        // Nothing outside 15 percent of the printable area at each side, the chart
        // reaching into all four corners of the rectangle inside, and no background.
        const QRectF paper = printer.paperRect(QPrinter::Millimeter);
        // These are the margins set on the printer: 30 mm left, 20 mm top, 10 mm right, 40 mm
        // bottom.
        const QRectF printable = paper.adjusted(30, 20, -10, -40);  // the margins set above
        // Pixels per millimetre, taken from the rendered width, so the millimetre rectangles can
        // be mapped onto the image.
        const double scale = image.width() / paper.width();
        // The middle 70 percent of the printable area. For a printable width of 170 mm it starts
        // 25.5 mm in and spans 119 mm.
        const QRect inside(qRound((printable.left() + printable.width() * 0.15) * scale),
                           qRound((printable.top() + printable.height() * 0.15) * scale),
                           qRound(printable.width() * 0.70 * scale),
                           qRound(printable.height() * 0.70 * scale));
        int drawnOutside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Two pixels of slack around the rectangle absorb the rounding in its corners and
                // anti-aliased edges.
                if (!inside.adjusted(-2, -2, 2, 2).contains(x, y) && !isWhite(image.pixel(x, y))) {
                    ++drawnOutside;
                }
            }
        }
        QCOMPARE(drawnOutside, 0);
        // A point just inside the bottom left corner stays white, so no background is painted
        // behind the chart.
        QVERIFY(isWhite(image.pixel(inside.left() + 2, inside.bottom() - 2)));
        // Searches a box a third the size of the inside rectangle, centred on the corner, but only
        // counts pixels inside the rectangle itself.
        auto drawnNear = [&](QPoint corner) {
            const QRect area(corner - QPoint(inside.width() / 6, inside.height() / 6),
                             QSize(inside.width() / 3, inside.height() / 3));
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (inside.contains(x, y) && !isWhite(image.pixel(x, y))) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(drawnNear(inside.topLeft()) && drawnNear(inside.topRight()));
        QVERIFY(drawnNear(inside.bottomLeft()) && drawnNear(inside.bottomRight()));
    }

    void cancellingThePrintDialogPrintsNothing() {
        LoadedWindow w;
        const QString pdf = w.files.path("never.pdf");
        QPrinter& printer = w.form.printerSetupDialog->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const auto dialog2 =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(w.form.printButton, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // The spooler gives up at the end of the job: the job is aborted, the printing
    // flag cleared, and the message shown. While the chart was being drawn for the
    // printer, a screen repaint was skipped and stays owed.
    void aPrintThatCannotFinishIsAbortedAndReported() {
        LoadedWindow w;
        FakePrinter printer;
        // The engine's end fails, as a spooler that gives up at the end of the job would.
        printer.paintEngine_().endSucceeds = false;
        bool printingWhileDrawn = false;
        bool repaintStillOwed = false;
        // At the first draw the chart is still flagged as printing. A repaint asked for then is
        // skipped and stays pending, which the checks below rely on.
        printer.paintEngine_().onFirstDraw = [&] {
            printingWhileDrawn = w.form.chart->printing();
            w.form.chart->markForRepaint();
            w.form.chart->repaint();
            repaintStillOwed = w.form.chart->repaintPending();
        };
        const MessageBoxCloser box;
        // The print runs inside runGuarded, and its error reaches the message box that
        // MessageBoxCloser takes.
        app::runGuarded([&] { w.form.chart->print(printer); });
        QVERIFY(printer.paintEngine_().drawCalls > 0);
        QVERIFY(printingWhileDrawn);
        QVERIFY(repaintStillOwed);
        QVERIFY(printer.printEngine().aborted);
        QVERIFY(!w.form.chart->printing());
        QCOMPARE(box.shown().text, QString("The print job could not be finished."));
        // QTRY lets the event loop run, during which the owed repaint is done.
        QTRY_VERIFY(!w.form.chart->repaintPending());  // painted once the loop runs
    }

    void aPrintThatFinishesIsNotAborted() {
        LoadedWindow w;
        FakePrinter printer;
        const NoMessageBox none;
        app::runGuarded([&] { w.form.chart->print(printer); });
        QVERIFY(printer.paintEngine_().drawCalls > 0);
        QVERIFY(!printer.printEngine().aborted);
        // The job is named after the chart, as in the PDF test above.
        QCOMPARE(printer.printEngine().property(QPrintEngine::PPK_DocumentName).toString(),
                 QString("Chart1"));
    }

    void aPrintThatCannotStartIsReportedAndLeavesTheChartAsItWas() {
        LoadedWindow w;
        QPrinter& printer = w.form.printerSetupDialog->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The output folder does not exist, so the job cannot start.
        printer.setOutputFileName(w.files.path("no such folder/chart.pdf"));
        const auto dialog3 =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        const MessageBoxCloser box;
        QTest::mouseClick(w.form.printButton, Qt::LeftButton);
        QVERIFY(box.shown().shown);
        QCOMPARE(box.shown().text, QString("The print job could not be started."));
        QVERIFY(!w.form.chart->printing());
    }
};

QTEST_MAIN(ViewCommandsTest)
#include "ViewCommandsTest.moc"
