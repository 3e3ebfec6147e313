// "Export shown readings" through the real window: what the chart shows, read back
// by pandas and checked against the store; the dialog's suggestion; failures and Esc.
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <limits>

#include "PythonReader.h"
#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"
#include "data/PointLabel.h"

using namespace testing_support;
using fixtures::reading;
using testing_support::slotsFrom;

namespace {

constexpr double Max = std::numeric_limits<double>::max();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Temperatures and humidities a file may hold, of every kind a double can be.
std::vector<data::DtsRecord> awkwardReadings() {
    const double values[] = {20.5,
                             -12.25,
                             std::nan(""),
                             Inf,
                             -Inf,
                             Max,
                             -Max,
                             4.9406564584124654e-324,
                             -2.2250738585072009e-308,
                             0.1,
                             1e-5,
                             123456.789,
                             -0.0,
                             3.0};
    const int groups[] = {1, 2, 255};
    return fixtures::hourlyReadings(
        42, [&](std::size_t i) { return values[i % std::size(values)]; },
        [&](std::size_t i) { return values[(i * 5 + 3) % std::size(values)]; },
        [&](std::size_t i) { return groups[i % 3]; });
}

// pandas reads the file as a user would and prints each row: record, timestamp,
// temperature, humidity and group, the numbers as Python's shortest repr.
const char* const PandasReader = R"(
import sys, pandas
frame = pandas.read_csv(sys.argv[1], parse_dates=["Date and time"])
print("|".join(frame.columns))
for row in frame.itertuples(index=False):
    print("|".join([str(int(row[0])), row[1].strftime("%Y-%m-%d %H:%M:%S"), repr(float(row[2])),
                    repr(float(row[3])), str(int(row[4]))]))
)";

struct PandasRows {
    QString error;
    QStringList columns;
    std::vector<QStringList> rows;
};

PandasRows readWithPandas(const QString& path) {
    PandasRows read;
    PythonOutput output = runPython(PandasReader, path);
    read.error = output.error;
    if (!read.error.isEmpty()) {
        return read;
    }
    read.columns = output.lines.takeFirst().split('|');
    for (const QString& line : output.lines) {
        read.rows.push_back(line.split('|'));
    }
    return read;
}

// "dd.mm.yyyy [hh:mm:ss]", as the chart labels a point, rewritten as pandas prints it.
QString expectedTimestamp(const data::MeasurementStore& store, std::int32_t slot) {
    const QString label = QString::fromStdString(data::PointLabel(store, slot, ":"));
    return label.mid(6, 4) + '-' + label.mid(3, 2) + '-' + label.mid(0, 2) + ' ' + label.mid(12, 8);
}

// The value pandas printed is the stored one, bit for bit: infinities with their
// sign, and NaN for a value that is not a number (an empty field).
bool sameValue(const QString& printed, double stored) {
    if (std::isnan(stored)) {
        return printed == QLatin1String("nan");
    }
    if (std::isinf(stored)) {
        return printed == (stored > 0 ? QLatin1String("inf") : QLatin1String("-inf"));
    }
    const double read = printed.toDouble();
    return std::memcmp(&read, &stored, sizeof read) == 0;
}

struct ExportWindow : ViewerWindow {
    FileFolder files;
    QString loaded;
    ExportWindow() {
        loaded = files.writeRecords(QStringLiteral("hall.dts"), awkwardReadings());
        form.loadFile(loaded);
    }
    const data::MeasurementStore& store() const { return *measurements.MeasurementStore; }
};

}  // namespace

class ExportReadingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(debianPython()).isEmpty()) {
            QFAIL("python3 with pandas is needed: bash tools/setup.sh --tests installs it");
        }
    }

    // Whatever the chart shows, zoomed, paged or filtered, pandas reads exactly those
    // records back, in file order, with every value and timestamp as stored.
    void pandasReadsWhatTheChartShows_data() {
        shownViewRows();
        QTest::newRow("group 255") << QStringLiteral("255") << 0 << 0 << slotsFrom(3, 42, 3);
    }
    void pandasReadsWhatTheChartShows() {
        QFETCH(QString, group);
        QFETCH(int, zoomIns);
        QFETCH(int, pointsPerPage);
        QFETCH(QList<int>, shown);
        ExportWindow w;
        w.showView(group, zoomIns, pointsPerPage);
        const QString csv = w.files.path(QStringLiteral("out.csv"));
        QVERIFY(w.form.exportReadingsTo(csv.toStdString()));

        const PandasRows read = readWithPandas(csv);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.columns, QStringList({"Record", "Date and time", "Temperature (\u00b0C)",
                                            "Humidity (%RH)", "Group"}));
        QCOMPARE(read.rows.size(), std::size_t(shown.size()));
        for (std::size_t i = 0; i < read.rows.size(); ++i) {
            const QStringList& row = read.rows[i];
            const int slot = shown[int(i)];
            QCOMPARE(row[0].toInt(), slot);
            QCOMPARE(row[1], expectedTimestamp(w.store(), slot));
            QVERIFY2(sameValue(row[2], w.store().Temperature(slot)), qPrintable(row.join('|')));
            QVERIFY2(sameValue(row[3], w.store().Humidity(slot)), qPrintable(row.join('|')));
            QCOMPARE(row[4].toInt(), int(w.store().Group(slot)));
        }
    }

    // The dialog suggests the loaded file's name, with the chosen group's, in its
    // folder; the file is written where the user confirms.
    void theDialogSuggestsTheLoadedFilesNameWithTheGroup() {
        ExportWindow w;
        w.form.groupSelector->setText(QStringLiteral("255"));
        w.form.filterGroup();
        QString suggested;
        const auto dialog = whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
            suggested =
                QDir(dialog->directory())
                    .filePath(
                        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
        });
        w.press(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(suggested, w.files.path(QStringLiteral("hall-255.csv")));
        QVERIFY(QFileInfo::exists(suggested));
    }

    // A failure shows the cause and the file's name, leaves no partial file and
    // leaves a file of that name as it was.
    void aFailureSaysWhyAndLeavesTheOldFile() {
        ExportWindow w;
        const QString missing = w.files.path(QStringLiteral("gone/out.csv"));
        const MessageBoxCloser box;
        app::runGuarded([&] { w.form.exportReadingsTo(missing.toStdString()); });
        QCOMPARE(box.shown().text,
                 QStringLiteral("Cannot save \"%1\": No such file or directory.").arg(missing));
        QCOMPARE(QDir(w.files.path(QString()))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"hall.dts"});
    }

    // Esc calls the export off: nothing is left behind, an older file stays, and the
    // clicks meanwhile start nothing.
    void escapeCallsItOffAndLeavesNothing() {
        ViewerWindow w;
        FileFolder files;
        std::vector<data::DtsRecord> many(200'000, reading(21.5, 48.25, 1));
        w.form.loadFile(files.writeRecords(QStringLiteral("big.dts"), many));
        const QString csv = files.path(QStringLiteral("big.csv"));
        {
            QFile old(csv);
            old.open(QIODevice::WriteOnly);
            old.write("old");
        }
        QCoreApplication::postEvent(
            w.form.loadButton, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(
            w.form.loadButton,
            new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            w.form.loadButton,
            new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        GaugeWatch gauge(w.form.gauge);
        QVERIFY(!w.form.exportReadingsTo(csv.toStdString()));
        QCOMPARE(gauge.shows(), 1);
        QVERIFY(!w.form.gauge->isVisible());
        QCOMPARE(QDir(files.path(QString()))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"big.csv", "big.dts"}));
        QFile old(csv);
        old.open(QIODevice::ReadOnly);
        QCOMPARE(old.readAll(), QByteArray("old"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Under a thread limit the export's lines are made on the window's own thread:
    // slower, never a failure, and the file is whole.
    void aThreadLimitSlowsTheExportDown() {
        ExportWindow w;
        const ThreadLimit none(0);
        const QString csv = w.files.path(QStringLiteral("limited.csv"));
        QVERIFY(w.form.exportReadingsTo(csv.toStdString()));
        const PandasRows read = readWithPandas(csv);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.rows.size(), std::size_t(42));
    }

    // A file opened by its bytes from a folder whose name is not UTF-8: the dialog
    // cannot show that folder, and says so before it opens elsewhere.
    void aFolderTheDialogCannotShowIsNamed() {
        ViewerWindow w;
        FileFolder files;
        const std::string folder = QFile::encodeName(files.path(".")).toStdString() + "/logs-\xff";
        QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
        const std::string path = folder + "/hall.dts";
        const std::vector<unsigned char> bytes = fixtures::dtsBytes(awkwardReadings());
        FILE* out = std::fopen(path.c_str(), "wb");
        QVERIFY(out != nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        w.form.openFile(path);
        QCOMPARE(w.measurements.LoadedFilePath, path);
        const ModalDriver<QMessageBox> told([](QMessageBox* box) {
            QVERIFY2(
                box->text().startsWith(QStringLiteral("The dialog cannot start in the folder")),
                qPrintable(box->text()));
            box->accept();
        });
        const auto dialog = whenModalShows<QFileDialog>([](QFileDialog* d) { d->reject(); });
        w.press(Qt::Key_E, Qt::ControlModifier);
    }

    // A name longer than the folder allows is refused with its reason, and the dialog
    // stays open for a shorter one.
    void aNameTooLongIsRefusedWithItsReason() {
        ExportWindow w;
        QString told;
        const QString tooLong = QString(300, QLatin1Char('n')) + QStringLiteral(".csv");
        const auto dialog = whenModalShows<QFileDialog>([&](QFileDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(tooLong);
            const auto box = new ModalDriver<QMessageBox>([&told](QMessageBox* b) {
                told = b->text();
                b->accept();
            });
            static_cast<QDialog*>(d)->accept();
            QVERIFY(d->isVisible());
            delete box;
            d->reject();
        });
        w.press(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(told, QStringLiteral("The name is 304 bytes long; a file name in this folder can "
                                      "be at most 255 bytes. Choose a shorter name."));
    }

    // With nothing loaded there is nothing to export.
    void nothingLoadedNothingToExport() {
        ViewerWindow w;
        QVERIFY(!w.form.exportReadingsAction->isEnabled());
        const auto dialog = ModalDriver<QFileDialog>([](QFileDialog* d) { d->reject(); }, __FILE__,
                                                     __LINE__, Expect::Never);
        w.press(Qt::Key_E, Qt::ControlModifier);
        QTest::qWait(50);
    }
};

QTEST_MAIN(ExportReadingsTest)
#include "ExportReadingsTest.moc"
