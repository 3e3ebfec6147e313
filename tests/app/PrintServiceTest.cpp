// Printing through the system's print server to a PDF printer queue that the test
// set-up added (print_queue.sh): the job in the queue, and the page it printed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "ViewerFixture.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// What print_queue.sh set up, read from the file CTest names.
struct PrintQueue {
    // Reason to skip the whole run; empty when a queue was set up.
    QString skipReason;
    QString name;
    QString pdfFolder;

    // Reads key=value lines; the value is everything after the first '=', so it may itself hold
    // '='. Unknown keys are ignored, a repeated key keeps its last value and a missing key leaves
    // its field empty. An unset variable names no file, so the open fails and the skip reason is
    // set.
    static PrintQueue fromState() {
        PrintQueue queue;
        QFile state(qEnvironmentVariable("DTS_PRINT_QUEUE_STATE"));
        if (!state.open(QIODevice::ReadOnly)) {
            queue.skipReason = QStringLiteral("no print queue was set up for this run");
            return queue;
        }
        for (const QString& line : QString::fromUtf8(state.readAll()).split('\n')) {
            const QString value = line.section('=', 1);
            if (line.startsWith("skip=")) {
                queue.skipReason = value;
            } else if (line.startsWith("queue=")) {
                queue.name = value;
            } else if (line.startsWith("pdfFolder=")) {
                queue.pdfFolder = value;
            }
        }
        return queue;
    }
};

// Runs a program for up to a minute and returns its standard output decoded as UTF-8; its exit
// code is not looked at.
QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The ids of the queue's jobs, completed ones only or all of them.
QStringList jobIds(const QString& queue, const QString& which) {
    QStringList ids;
    // Matches lines that start with the queue's name taken literally, then a dash, the job number
    // and whitespace; for a queue q, a line "q-17  user ..." gives 17.
    const QRegularExpression line("^" + QRegularExpression::escape(queue) + "-(\\d+)\\s",
                                  QRegularExpression::MultilineOption);
    auto matches = line.globalMatch(output("lpstat", {"-W", which, "-o", queue}));
    while (matches.hasNext()) {
        ids << matches.next().captured(1);
    }
    return ids;
}

// Forty records whose first two values cycle with periods 5 and 9, all with the same third and
// fourth arguments, the last growing by 1/24 per record.
std::vector<data::DtsRecord> readings() {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < 40; ++i) {
        records.push_back(reading(20 + i % 5, 50 + i % 9, 1, 46083, i / 24.0));
    }
    return records;
}

// Counts the pixels in area, bounds included, whose red, green and blue each lie within 4 of the
// colour's.
int countNear(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - colour.red()) <= 4 &&
                             std::abs(pixel.green() - colour.green()) <= 4 &&
                             std::abs(pixel.blue() - colour.blue()) <= 4
                         ? 1
                         : 0;
        }
    }
    return count;
}

}  // namespace

class PrintServiceTest : public QObject {
    Q_OBJECT
    PrintQueue queue_;

private slots:
    // A skip in initTestCase skips every test in the class.
    void initTestCase() {
        queue_ = PrintQueue::fromState();
        if (!queue_.skipReason.isEmpty()) {
            QSKIP(qPrintable("no print server to print to: " + queue_.skipReason));
        }
        // The queue is this process's default printer whatever the system's is.
        qputenv("PRINTER", queue_.name.toUtf8());
        QLocale::setDefault(QLocale::c());
    }

    void aPrintOnTheDefaultPrinterEndsInItsQueueAsChart1() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("log.dts", readings()));
        QTest::mouseClick(w.form.view3DBox, Qt::LeftButton);
        QTest::mouseClick(w.form.marksBox, Qt::LeftButton);
        // Ids noted before printing, so a job left from an earlier print is not taken for this
        // one.
        const QStringList before = jobIds(queue_.name, "all");
        QString offered;
        const auto dialog1 = whenModalShows<QPrintDialog>([&offered](QPrintDialog* dialog) {
            offered = dialog->printer()->printerName();
            dialog->accept();
        });
        QTest::mouseClick(w.form.printButton, Qt::LeftButton);
        QCOMPARE(offered, queue_.name);

        // The job, among the queue's completed ones.
        QString job;
        QElapsedTimer waited;
        waited.start();
        // Both waits share one 90 second budget from waited; any completed id missing from the
        // earlier list counts as this print's job, the last such one if there are several.
        while (job.isEmpty() && waited.elapsed() < 90'000) {
            for (const QString& id : jobIds(queue_.name, "completed")) {
                if (!before.contains(id)) {
                    job = id;
                }
            }
            QTest::qWait(200);
        }
        QVERIFY2(!job.isEmpty(), "the job did not complete");
        // cups-pdf names its file after the job's title and number.
        const QString pdf = QDir(queue_.pdfFolder).filePath("Chart1-job_" + job + ".pdf");
        while (!QFile::exists(pdf) && waited.elapsed() < 90'000) {
            QTest::qWait(200);
        }
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        QVERIFY(output("pdfinfo", {pdf}).contains(QRegularExpression("Title:\\s+\\(?Chart1")));

        // The page: the chart inside the 15 percent rectangle of the printable area,
        // with the 3D view's walls and the marks' boxes.
        const QPrinter& printer = w.form.printerSetupDialog->printer();
        const QRectF paper = printer.paperRect(QPrinter::Point);
        const QRectF printable = printer.pageRect(QPrinter::Point);
        const QString page = files.path("page");
        // At 72 dots per inch one pixel is one point, so scale is about 1 and the point rectangles
        // below map straight onto pixels; -singlefile writes page.png.
        output("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, page});
        const QImage image(page + ".png");
        QVERIFY(!image.isNull());
        const double scale = image.width() / paper.width();
        // The chart starts 15 percent into the printable area and covers 70 percent of it: for a
        // printable area 540 points wide starting at 36, its left edge is 36 + 81 = 117 and its
        // width 378.
        const QRect chart(qRound((printable.left() + printable.width() * 0.15) * scale),
                          qRound((printable.top() + printable.height() * 0.15) * scale),
                          qRound(printable.width() * 0.70 * scale),
                          qRound(printable.height() * 0.70 * scale));
        // Two pixels of slack on each side absorb the rounding above.
        const QRect allowed = chart.adjusted(-2, -2, 2, 2);
        const QRect whole = image.rect();
        // Every pixel outside the allowed rectangle must be near white: the count of near-white
        // pixels there equals the count of all pixels there.
        QCOMPARE(countNear(image, whole, Qt::white) - countNear(image, allowed & whole, Qt::white),
                 whole.width() * whole.height() -
                     (allowed & whole).width() * (allowed & whole).height());
        QVERIFY(countNear(image, chart, QColor(224, 224, 224)) > 50);  // side walls
        QVERIFY(countNear(image, chart, QColor(255, 255, 225)) > 50);  // mark boxes
        QVERIFY(countNear(image, chart, QColor(255, 0, 0)) > 50);
        // Removed so the queue's PDF folder does not grow with each run.
        QFile::remove(pdf);
    }

    void cancellingThePrintDialogLeavesTheQueueUntouched() {
        ViewerWindow w;
        // With the dialog cancelled, the queue's list of all jobs must still equal the earlier one
        // half a second after the click.
        const QStringList before = jobIds(queue_.name, "all");
        const auto dialog2 =
            whenModalShows<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(w.form.printButton, Qt::LeftButton);
        QTest::qWait(500);
        QCOMPARE(jobIds(queue_.name, "all"), before);
    }
};

QTEST_MAIN(PrintServiceTest)
#include "PrintServiceTest.moc"
