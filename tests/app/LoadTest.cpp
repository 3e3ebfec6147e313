// The "Load" command through the real window and its real file dialog.
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileDialog>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <limits>

#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// Arguments run temperature, humidity, group, date, time, as the assertions below read them back.
// The groups 1, 1, 2, 2, 1 give three list entries, one per run of equal groups. The last record's
// date lies before the first, so the End label shows an earlier date than Start.
std::vector<data::DtsRecord> fiveReadings() {
    return {reading(21.5, 40.0, 1, 38086, 0.0), reading(22.0, 41.0, 1, 38086, 0.25),
            reading(-5.0, 80.0, 2, 38086, 0.5), reading(23.5, 43.0, 2, 38087, 0.75),
            reading(24.0, 44.0, 1, 36161, 0.5)};
}

// Error boxes must carry this caption; it is worked out from the running test binary's own path.
QString appTitle() {
    return app::applicationTitle(QCoreApplication::applicationFilePath());
}

}  // namespace

class LoadTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and puts back the C locale, because timeSeparatorComesFromTheLocale
    // sets a Finnish default that would otherwise carry into later tests.
    void init() { QLocale::setDefault(QLocale::c()); }

    void loadPlotsTheFileAndSummarisesIt() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("log.dts", fiveReadings()));
        const ShownState s = stateOf(w);
        QCOMPARE(s.title, std::vector<std::string>{"log.dts"});
        QCOMPARE(s.loadedFileName, std::string("log.dts"));
        QCOMPARE(s.recordCount, 5);
        QCOMPARE(s.temperatures, (std::vector<double>{21.5, 22.0, -5.0, 23.5, 24.0}));
        QCOMPARE(s.humidities, (std::vector<double>{40, 41, 80, 43, 44}));
        // Indices 0, 3 and 4 cover the first record, a later day with a fractional time, and the
        // out-of-order final record.
        QCOMPARE(s.labels[0], std::string("09.04.2004 [00:00:00]"));
        QCOMPARE(s.labels[3], std::string("10.04.2004 [18:00:00]"));
        QCOMPARE(s.labels[4], std::string("01.01.1999 [12:00:00]"));
        // Groups 1,1,2,2,1 collapse to three entries, one per run of equal groups, written with
        // three digits.
        QCOMPARE(s.entries, QStringList({"001", "002", "001"}));
        QCOMPARE(s.selectorText, QString("Prikazi sve zapise"));
        QCOMPARE(s.label1, QString("Ukupno tacaka: 5"));
        QCOMPARE(s.label2, QString("Start: 09.04.2004 [00:00:00]"));
        QCOMPARE(s.label3, QString("End  : 01.01.1999 [12:00:00]"));
        // The gauge hides once loading ends, yet its range and progress are left at the record
        // count.
        QVERIFY(!s.gaugeVisible);
        QCOMPARE(w.form.gauge->range().MaxValue(), 5);
        QCOMPARE(w.form.gauge->range().Progress(), 5);
        // Index 2 is the only reading with a negative temperature; its points are checked in both
        // series.
        QCOMPARE(w.form.temperatureSeries->points().pointColour(2), (chart::Rgb{255, 0, 0}));
        QCOMPARE(w.form.humiditySeries->points().pointColour(2), (chart::Rgb{0, 128, 0}));
    }

    void theProgressBarShowsTheLoadAndGoesAway() {
        ViewerWindow w;
        FileFolder files;
        // A thousand records are enough for the load to pass through every whole percentage, so at
        // least 100 distinct draws can be required.
        std::vector<data::DtsRecord> records(1000, reading(20, 40, 1, 38086, 0));
        const QString path = files.writeRecords("log.dts", records);
        const GaugeWatch gauge(w.form.gauge);
        loadThroughDialog(w, path);
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(1000));
        // Drawn at each whole percentage as the records come in, up to 100.
        const std::vector<int>& drawn = gauge.drawnPercents();
        // Sorted with no equal neighbours means strictly rising: each percentage is drawn at most
        // once.
        QVERIFY(std::is_sorted(drawn.begin(), drawn.end()));
        QVERIFY(std::adjacent_find(drawn.begin(), drawn.end()) == drawn.end());
        QVERIFY2(drawn.size() >= 100, qPrintable(QString::number(drawn.size())));
        QCOMPARE(drawn.back(), 100);
        // The gauge was visible each time it drew, and hidden only afterwards.
        QVERIFY(gauge.shownAtEveryDrawing());
        QVERIFY(!w.form.gauge->isVisible());
    }

    // The kernel reports how the file was opened and closed: only for reading, and
    // its bytes and modification time stay as they were.
    void aLoadOpensTheFileReadOnlyAndLeavesItAsItWas() {
        ViewerWindow w;
        FileFolder files;
        const QString path = files.writeRecords("log.dts", fiveReadings());
        const QByteArray name = QFile::encodeName(path);
        // The modification time is pushed into the past first, so any write or touch during the
        // load would move it and the stat check at the end would catch it.
        const timespec longAgo[2] = {{978307200, 0}, {978307200, 0}};  // 1 January 2001
        QCOMPARE(utimensat(AT_FDCWD, name.constData(), longAgo, 0), 0);
        QFile file(path);
        // The bytes are read before the watch exists, so this open is not among the events
        // counted.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();

        // Non-blocking, so the read loop below ends once the queue is drained instead of waiting
        // for more events.
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(
                    watch, name.constData(),
                    IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MODIFY | IN_ATTRIB) >= 0);
        loadThroughDialog(w, path);
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(5));
        std::uint32_t seen = 0;
        // Aligned so the buffer can be viewed as inotify_event headers.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                seen |= event->mask;
                // Each event is a fixed header followed by len bytes of name, so the next one
                // starts past both.
                at += sizeof(inotify_event) + event->len;
            }
        }
        close(watch);
        // IN_CLOSE_NOWRITE means the load closed a descriptor that had not been opened for
        // writing.
        QVERIFY(seen & IN_OPEN);
        QVERIFY(seen & IN_CLOSE_NOWRITE);
        QVERIFY(!(seen & (IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB)));

        // The watch is already closed, so this check read adds nothing to seen.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        struct stat after {};
        QCOMPARE(stat(name.constData(), &after), 0);
        QCOMPARE(static_cast<long long>(after.st_mtim.tv_sec), 978307200LL);
        QCOMPARE(static_cast<long long>(after.st_mtim.tv_nsec), 0LL);
    }

    void titleIsTheFileNameReadAsCommaText() {
        ViewerWindow w;
        FileFolder files;
        // The space and the comma both split the name, giving three title lines, while the stored
        // file name keeps it whole.
        loadThroughDialog(w, files.writeRecords("log 1,a.dts", fiveReadings()));
        QCOMPARE(w.form.chart->model().titleLines(),
                 (std::vector<std::string>{"log", "1", "a.dts"}));
        QCOMPARE(w.measurements.LoadedFileName, std::string("log 1,a.dts"));
    }

    void timeSeparatorComesFromTheLocale() {
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));  // "H.mm"
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("log.dts", {reading(1, 2, 1, 38086, 0.5)}));
        QCOMPARE(w.form.startLabel->caption(), QString("Start: 09.04.2004 [12.00.00]"));
    }

    void cancellingChangesNothing() {
        ViewerWindow w;
        const ShownState atStart = stateOf(w);
        cancelDialog(w);
        QVERIFY(stateOf(w) == atStart);
        // Before any load, the chart shows its single default title line.
        QCOMPARE(w.form.chart->model().titleLines(), std::vector<std::string>{"TChart"});

        FileFolder files;
        loadThroughDialog(w, files.writeRecords("log.dts", fiveReadings()));
        const ShownState loaded = stateOf(w);
        cancelDialog(w);
        QVERIFY(stateOf(w) == loaded);
    }

    void aFileWithoutRecordsShowsNoTimestamps() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("full.dts", fiveReadings()));
        // Fifty-five bytes hold no whole record: the load succeeds with zero records, clears the
        // earlier file's data and still takes the new title.
        loadThroughDialog(w, files.writeBytes("short.dts", std::vector<unsigned char>(55, 7)));
        const ShownState s = stateOf(w);
        QCOMPARE(s.recordCount, 0);
        QVERIFY(s.temperatures.empty() && s.humidities.empty());
        QVERIFY(s.entries.isEmpty());
        QCOMPARE(s.label1, QString("Ukupno tacaka: 0"));
        QCOMPARE(s.label2, QString("Start: "));
        QCOMPARE(s.label3, QString("End  : "));
        QCOMPARE(s.title, std::vector<std::string>{"short.dts"});
    }

    // Running out of memory at any step of a load leaves the window as it was: the
    // title, the file name, the store, the list, both curves and the labels.
    void aLoadOutOfMemoryAtAnyStepChangesNothing() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("old.dts", fiveReadings()));
        const ShownState before = stateOf(w);
        const QString next = files.writeRecords(
            "new file.dts", std::vector<data::DtsRecord>(40, reading(30, 70, 9, 38090)));
        // A first, successful load counts how often the allocation hook runs. Each round then
        // makes a different one of those calls throw.
        int steps = 0;
        w.form.beforeLoadAllocation = [&] { ++steps; };
        app::runGuarded([&] { w.form.loadFile(next); });
        // The hook is emptied so that the reloads below neither count nor throw.
        w.form.beforeLoadAllocation = [] {};
        const ShownState after = stateOf(w);
        QCOMPARE(after.recordCount, 40);
        QVERIFY2(steps >= 4, qPrintable(QString::number(steps)));
        for (int failing = 0; failing < steps; ++failing) {
            // Reloading the old file each round undoes the successful load above and any earlier
            // round, so every failure starts from the same state.
            loadThroughDialog(w, files.path("old.dts"));
            QVERIFY(stateOf(w) == before);
            int step = 0;
            w.form.beforeLoadAllocation = [&] {
                if (step++ == failing) {
                    throw std::bad_alloc();
                }
            };
            // Closes the error box that runGuarded raises, so the call returns; its text shows
            // bad_alloc is reported as "Out of memory.".
            const MessageBoxCloser box;
            app::runGuarded([&] { w.form.loadFile(next); });
            w.form.beforeLoadAllocation = [] {};
            QCOMPARE(box.shown().text, QString("Out of memory."));
            // The failure message names the step, so a broken round can be found directly.
            QVERIFY2(stateOf(w) == before, qPrintable(QString("failing at step %1").arg(failing)));
        }
    }

    // Each row pairs a way of breaking the load with the exact error text it must produce.
    void failedLoadsChangeNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing"
                                 << "File not found.";
        QTest::newRow("named pipe") << "fifo"
                                    << "File access denied.";
        QTest::newRow("bad date") << "nan date"
                                  << "Invalid floating point operation.";
        QTest::newRow("date too far") << "huge time"
                                      << "Invalid floating point operation.";
        // The last step that can fail: the group list refuses more entries than it
        // may hold, after the file was read whole.
        QTest::newRow("group list full") << "list full"
                                         << "Unable to insert a line.";
    }
    void failedLoadsChangeNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("good.dts", fiveReadings()));
        const ShownState before = stateOf(w);

        QString path = files.path("bad.dts");
        std::vector<data::DtsRecord> records = fiveReadings();
        // For "missing", nothing is written, so the path names no file at all.
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        } else if (kind == "nan date") {
            // Only the last record is broken, so the four before it parse before the failure.
            records.back().Date = std::numeric_limits<double>::quiet_NaN();
            files.writeRecords("bad.dts", records);
        } else if (kind == "huge time") {
            records[3].Time = 5e9;
            files.writeRecords("bad.dts", records);
        } else if (kind == "list full") {
            // The good file's three entries fit; these five do not.
            w.form.groupSelector->setMaxCount(3);
            for (std::size_t i = 0; i < records.size(); ++i) {
                records[i].Group = static_cast<std::uint8_t>(1 + i);
            }
            files.writeRecords("bad.dts", records);
        }
        // The helper loads through the dialog and reports the box that appeared: whether it
        // showed, its text, caption, icon and button count.
        const ShownMessage shown = failingLoad(w, path);
        QVERIFY(shown.shown);
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.caption, appTitle());
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.buttonCount, 1);
        QVERIFY(stateOf(w) == before);
        // The dialog keeps the chosen path even though the load failed.
        QCOMPARE(w.form.openDialog->FileName, path);
    }

    void aFolderIsNoDtsFile() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("good.dts", fiveReadings()));
        const ShownState before = stateOf(w);
        const MessageBoxCloser box;
        // The dialog opens folders rather than returning them; the command refuses
        // one all the same.
        app::runGuarded([&] { w.form.loadFile(files.path(".")); });
        QCOMPARE(box.shown().text, QString("File access denied."));
        QVERIFY(stateOf(w) == before);
    }

    void aTypedNameOfNoFileIsAcceptedAndTheLoadFails() {
        ViewerWindow w;
        FileFolder files;
        const MessageBoxCloser box;
        // The callback drives the file dialog once it opens modally from the button click below.
        const auto dialog1 = whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(files.path("."));
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            // A typed name that does not exist is still accepted, and the load then fails on it.
            QTest::keyClicks(name, "nothere");
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(w.form.loadButton, Qt::LeftButton);
        QCOMPARE(box.shown().text, QString("File not found."));
        QCOMPARE(w.form.openDialog->FileName, files.path("nothere.dts"));  // default suffix
        QCOMPARE(w.form.chart->model().titleLines(), std::vector<std::string>{"TChart"});
    }

    void dialogRemembersTheLastConfirmedFileAndType() {
        ViewerWindow w;
        FileFolder files;
        const QString file = files.writeRecords("log.txt", fiveReadings());
        int typeChanges = 0;
        connect(w.form.openDialog, &controls::OpenFileDialog::typeChanged, [&] { ++typeChanges; });
        const auto dialog2 = whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
            // The second filter is chosen and its signal emitted by hand, so the dialog wrapper
            // sees one change of type, counted by typeChanges.
            dialog->selectNameFilter(dialog->nameFilters().at(1));
            emit dialog->filterSelected(dialog->nameFilters().at(1));
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(w.form.loadButton, Qt::LeftButton);
        QCOMPARE(typeChanges, 1);
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(5));

        QString typeShown;
        QStringList filesShown;
        const auto dialog3 = whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
            typeShown = dialog->selectedNameFilter();
            filesShown = dialog->selectedFiles();
            // Switching back to the first filter and then cancelling must leave the remembered
            // type alone.
            dialog->selectNameFilter(dialog->nameFilters().at(0));
            dialog->reject();
        });
        QTest::mouseClick(w.form.loadButton, Qt::LeftButton);
        QVERIFY2(typeShown.startsWith("All files"), qPrintable(typeShown));
        QCOMPARE(filesShown, QStringList({file}));
        // FilterIndex counts from 1, so the second filter, chosen in the confirmed dialog, reads
        // as 2.
        QCOMPARE(w.form.openDialog->FilterIndex, 2);  // the cancelled change is dropped
    }

    void selectorTextSurvivesLoads() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("one.dts", fiveReadings()));
        // Select-all before typing makes "003" replace the selector's text rather than add to it.
        w.form.groupSelector->setFocus();
        w.form.groupSelector->lineEdit()->selectAll();
        w.type("003");
        QCOMPARE(w.form.groupSelector->Text(), QString("003"));
        // Group 9 is the only group in this file, so the list is rebuilt as just "009" while the
        // typed text stays.
        loadThroughDialog(w, files.writeRecords("two.dts", {reading(1, 2, 9)}));
        QCOMPARE(w.form.groupSelector->Text(), QString("003"));
        QCOMPARE(stateOf(w).entries, QStringList({"009"}));
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(1));
    }

    void filesBeyondSixtyFiveThousandRecordsLoadWhole() {
        ViewerWindow w;
        FileFolder files;
        // Seventy thousand records exceed 65,535, the largest count 16 bits hold; the last record
        // alone gets a distinct temperature, so the check shows the very end was plotted.
        std::vector<data::DtsRecord> records(70'000, reading(20, 50, 4));
        records.back().Temperature = 99;
        loadThroughDialog(w, files.writeRecords("big.dts", records));
        QCOMPARE(w.measurements.MeasurementStore->RecordCount(), 70'000);
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(70'000));
        QCOMPARE(w.form.temperatureSeries->points().value(69'999), 99.0);
        QCOMPARE(w.form.countLabel->caption(), QString("Ukupno tacaka: 70000"));
    }
};

QTEST_MAIN(LoadTest)
#include "LoadTest.moc"
