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

#include "ViewerFixture.h"

using namespace testing_support;
using fixtures::reading;

namespace {

std::vector<data::DtsRecord> readings(int count) {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(reading(20 + i % 7, 40 + i % 30, static_cast<std::uint8_t>(1 + i / 50),
                                  46083, i / 144.0));
    }
    return records;
}

struct LoadedWindow : ViewerWindow {
    FileFolder files;
    explicit LoadedWindow(int records = 100) {
        loadThroughDialog(*this, files.writeRecords("log.dts", readings(records)));
    }
    void pressKeypad(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        press(key, modifiers | Qt::KeypadModifier);
    }
    chart::AxisRange bottom() const { return form.Chart1->model().bottomRange(); }
};

// Runs a program of poppler-utils; empty when it is not there or fails.
QString run(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        return QString();
    }
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60'000);
    return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

bool isWhite(QRgb pixel) {
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

}  // namespace

class ViewCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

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
        QCOMPARE(w.form.Chart1->MaxPointsPerPage(), perPage);
        QCOMPARE(w.bottom().minimum, 0.0);
        QCOMPARE(w.bottom().maximum, lastX);
        // The value axis is not paged: 69 is the largest humidity of the whole file.
        QCOMPARE(w.form.Chart1->model().leftRange().maximum,
                 records >= 30 ? 69.0 : 40.0 + records - 1);
    }

    void onlyTheKeypadsPlusAndMinusCountWhateverTheModifiers() {
        LoadedWindow w;
        w.press(Qt::Key_Plus);
        w.press(Qt::Key_Minus);
        QCOMPARE(w.form.Chart1->MaxPointsPerPage(), 0);
        w.pressKeypad(Qt::Key_Plus, Qt::ShiftModifier);
        w.pressKeypad(Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(w.form.Chart1->MaxPointsPerPage(), 20);
    }

    void theKeypadPlusInTheSelectorAlsoTypesAndFilters() {
        LoadedWindow w;
        w.form.ComboBox1->setFocus();
        w.form.ComboBox1->lineEdit()->selectAll();
        w.type("001");
        QCOMPARE(w.form.Series1->Count(), std::size_t(50));
        w.pressKeypad(Qt::Key_Plus);
        QCOMPARE(w.form.Chart1->MaxPointsPerPage(), 10);
        QCOMPARE(w.form.ComboBox1->Text(), QString("001+"));
        QCOMPARE(w.form.Chart1->model().titleLines(), std::vector<std::string>{"log.dts-001+"});
        QCOMPARE(w.form.Series1->Count(), std::size_t(0));
    }

    void theZoomButtonsZoomAndNormalUndoes() {
        LoadedWindow w;  // 100 points, humidity up to 69
        QTest::mouseClick(w.form.SpeedButton2, Qt::LeftButton);
        QCOMPARE(w.bottom().minimum, 9.9);
        QCOMPARE(w.bottom().maximum, 89.1);
        QTest::mouseClick(w.form.SpeedButton1, Qt::LeftButton);
        QCOMPARE(w.bottom().maximum - w.bottom().minimum, 79.2 * 1.2);
        QTest::mouseClick(w.form.SpeedButton3, Qt::LeftButton);
        QCOMPARE(w.bottom().maximum, 99.0);
        QVERIFY(w.form.Chart1->axes().BottomAxis.Automatic);
        QCOMPARE(w.form.Chart1->model().leftRange().maximum, 69.0);
    }

    void switching3DKeepsAZoomedRange() {
        LoadedWindow w;
        QTest::mouseClick(w.form.SpeedButton2, Qt::LeftButton);
        const chart::ChartAxes zoomed = w.form.Chart1->axes();
        QTest::mouseClick(w.form.CheckBox1, Qt::LeftButton);
        QVERIFY(w.form.CheckBox1->isChecked() && w.form.Chart1->View3D());
        QTest::mouseClick(w.form.CheckBox1, Qt::LeftButton);
        QVERIFY(!w.form.CheckBox1->isChecked() && !w.form.Chart1->View3D());
        QVERIFY(w.form.Chart1->axes() == zoomed);
    }

    void marksStayOnThroughANewLoadUntilCleared() {
        LoadedWindow w;
        QCOMPARE(w.form.Series2->Marks().Style, chart::MarkStyle::Label);
        QTest::mouseClick(w.form.CheckBox2, Qt::LeftButton);
        QVERIFY(w.form.Series1->Marks().Visible && w.form.Series2->Marks().Visible);
        QCOMPARE(w.form.Series2->Marks().Style, chart::MarkStyle::Value);
        loadThroughDialog(w, w.files.writeRecords("next.dts", readings(20)));
        QVERIFY(w.form.Series1->Marks().Visible && w.form.Series2->Marks().Visible);
        QTest::mouseClick(w.form.CheckBox2, Qt::LeftButton);
        QVERIFY(!w.form.Series1->Marks().Visible && !w.form.Series2->Marks().Visible);
        QCOMPARE(w.form.Series1->Marks().Style, chart::MarkStyle::Value);
    }

    void printingWritesOnePageWithTheChartInsideTheMargins() {
        if (run("pdfinfo", {"-v"}).isNull() &&
            QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
            QSKIP("pdfinfo and pdftoppm (poppler-utils) are not installed");
        }
        LoadedWindow w;
        QTest::mouseClick(w.form.CheckBox1, Qt::LeftButton);  // 3D
        QTest::mouseClick(w.form.CheckBox2, Qt::LeftButton);  // marks
        const QString pdf = w.files.path("chart.pdf");
        QPrinter& printer = w.form.PrinterSetupDialog1->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        const auto dialog1 =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        QTest::mouseClick(w.form.BitBtn2, Qt::LeftButton);
        QVERIFY(!w.form.Chart1->Printing());
        QVERIFY(QFileInfo(pdf).size() > 0);
        const QString info = run("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Chart1\\n")), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));

        const QString page = w.files.path("page");
        run("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, page});
        const QImage image(page + ".png");
        QVERIFY(!image.isNull());
        // Nothing outside the 15 percent margins, the chart reaching into all four
        // corners of the rectangle inside them, and no background behind it.
        const QRect inside(qRound(image.width() * 0.15), qRound(image.height() * 0.15),
                           qRound(image.width() * 0.70), qRound(image.height() * 0.70));
        int drawnOutside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!inside.adjusted(-2, -2, 2, 2).contains(x, y) && !isWhite(image.pixel(x, y))) {
                    ++drawnOutside;
                }
            }
        }
        QCOMPARE(drawnOutside, 0);
        QVERIFY(isWhite(image.pixel(inside.left() + 2, inside.bottom() - 2)));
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
        QPrinter& printer = w.form.PrinterSetupDialog1->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const auto dialog2 =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(w.form.BitBtn2, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(pdf));
    }

    void aPrintThatCannotStartIsReportedAndLeavesTheChartAsItWas() {
        LoadedWindow w;
        QPrinter& printer = w.form.PrinterSetupDialog1->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(w.files.path("no such folder/chart.pdf"));
        const auto dialog3 =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        const MessageBoxCloser box;
        QTest::mouseClick(w.form.BitBtn2, Qt::LeftButton);
        QVERIFY(box.shown().shown);
        QCOMPARE(box.shown().text, QString("The print job could not be started."));
        QVERIFY(!w.form.Chart1->Printing());
    }
};

QTEST_MAIN(ViewCommandsTest)
#include "ViewCommandsTest.moc"
