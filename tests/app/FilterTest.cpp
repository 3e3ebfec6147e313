// The group filter through the real window: picking and typing a group.
#include <QLocale>
#include <QTest>

#include "ViewerFixture.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// Group 1 comes back after group 2; group 3 has one reading.
std::vector<data::DtsRecord> groupedReadings() {
    // The third argument is the group; consecutive readings of one group form a run, so the list
    // holds the runs 1, 2, 1 and 3. As the labels below show, the last argument moves the time on
    // by six hours per 0.25.
    return {reading(21.0, 40.0, 1, 38086, 0.0),  reading(22.0, 41.0, 1, 38086, 0.25),
            reading(-5.0, 80.0, 2, 38086, 0.5),  reading(23.0, 43.0, 2, 38086, 0.75),
            reading(24.0, 44.0, 1, 38087, 0.25), reading(25.0, 45.0, 3, 38088, 0.5)};
}

// The base window is built first and the folder next, so the file can be written and loaded in the
// constructor body.
struct LoadedWindow : ViewerWindow {
    FileFolder files;
    LoadedWindow() { loadThroughDialog(*this, files.writeRecords("log.dts", groupedReadings())); }

    // Selecting all and pressing Delete empties the field as a user would, which is one change;
    // each typed character is another. Retyping "003" therefore runs the filter four times: for
    // "", "0", "00" and "003".
    void retype(const QString& text) {
        form.groupSelector->setFocus();
        form.groupSelector->lineEdit()->selectAll();
        press(Qt::Key_Delete);
        type(text);
    }
};

}  // namespace

class FilterTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so numbers and dates are formatted the same on every machine.
    void init() { QLocale::setDefault(QLocale::c()); }

    void pickingAGroupJoinsItsRunsIntoOneCurve() {
        LoadedWindow w;
        w.form.groupSelector->setFocus();
        w.press(Qt::Key_Down);  // the first entry, 001
        QCOMPARE(w.form.groupSelector->Text(), QString("001"));
        const ShownState s = stateOf(w);
        QCOMPARE(s.temperatures, (std::vector<double>{21.0, 22.0, 24.0}));
        QCOMPARE(s.humidities, (std::vector<double>{40.0, 41.0, 44.0}));
        QCOMPARE(s.labels,
                 (std::vector<std::string>{"09.04.2004 [00:00:00]", "09.04.2004 [06:00:00]",
                                           "10.04.2004 [06:00:00]"}));
        QCOMPARE(s.label1, QString("Ukupno tacaka: 3"));
        QCOMPARE(s.label2, QString("Start: 09.04.2004 [00:00:00]"));
        QCOMPARE(s.label3, QString("End :10.04.2004 [06:00:00]"));
        QCOMPARE(s.title, std::vector<std::string>{"log.dts-001"});
        QVERIFY(!s.gaugeVisible);
        // The gauge spans all six stored readings, not the three that match, since the pass reads
        // every slot.
        QCOMPARE(w.form.gauge->range().MaxValue(), 6);
        QCOMPARE(w.form.temperatureSeries->points().pointColour(0), (chart::Rgb{255, 0, 0}));
        QCOMPARE(w.form.humiditySeries->points().pointColour(0), (chart::Rgb{0, 128, 0}));
        // The joined points are placed one apart, so the three matches sit at X 0, 1 and 2.
        QCOMPARE(w.form.chart->model().bottomRange().maximum, 2.0);  // X 0, 1, 2
        // The filter reads the store only; the store and the list are as loaded.
        QCOMPARE(w.measurements.MeasurementStore->RecordCount(), 6);
        // The list has one entry per run, so group 001 appears twice.
        QCOMPARE(s.entries, QStringList({"001", "002", "001", "003"}));
    }

    void typingRunsTheFilterAtEveryKeystroke() {
        LoadedWindow w;
        QStringList titles;
        QList<int> counts;
        // Qt calls slots in the order they were connected, and the window connected its own first.
        connect(w.form.groupSelector, &controls::PickListEdit::textChangedByUser, [&] {
            // Runs after the window's own handler, so it sees the result.
            titles << QString::fromStdString(w.form.chart->model().titleLines().front());
            counts << static_cast<int>(w.form.temperatureSeries->count());
        });
        w.retype("003");
        QCOMPARE(titles, QStringList({"log.dts-", "log.dts-0", "log.dts-00", "log.dts-003"}));
        // "", "0" and "00" name no group; "003" matches group 3's single reading.
        QCOMPARE(counts, QList<int>({0, 0, 0, 1}));
        QCOMPARE(w.form.countLabel->caption(), QString("Ukupno tacaka: 1"));
        QCOMPARE(w.form.startLabel->caption(), QString("Start: 11.04.2004 [12:00:00]"));
        QCOMPARE(w.form.endLabel->caption(), QString("End :11.04.2004 [12:00:00]"));
    }

    // The expected titles show that a leading blank and a comma each start a new title line, while
    // a trailing blank is dropped.
    void textsThatNameNoGroupEmptyTheChartButKeepStartAndEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<std::string>>("title");
        QTest::newRow("no leading zeros") << "3" << std::vector<std::string>{"log.dts-3"};
        QTest::newRow("leading blank") << " 003" << std::vector<std::string>{"log.dts-", "003"};
        QTest::newRow("trailing blank") << "003 " << std::vector<std::string>{"log.dts-003"};
        QTest::newRow("group not in file") << "004" << std::vector<std::string>{"log.dts-004"};
        QTest::newRow("comma") << "0,1" << std::vector<std::string>{"log.dts-0", "1"};
    }
    void textsThatNameNoGroupEmptyTheChartButKeepStartAndEnd() {
        QFETCH(QString, text);
        QFETCH(std::vector<std::string>, title);
        LoadedWindow w;
        w.retype("001");
        // Typing runs the filter at every keystroke; the lines keep the last match's.
        w.retype(text.chopped(1));
        const ShownState filtered = stateOf(w);
        w.type(text.right(1));
        const ShownState s = stateOf(w);
        QVERIFY(s.temperatures.empty() && s.humidities.empty());
        QCOMPARE(s.label1, QString("Ukupno tacaka: 0"));
        QCOMPARE(s.label2, filtered.label2);
        QCOMPARE(s.label3, filtered.label3);
        QCOMPARE(s.title, title);
    }

    void beforeAnyLoadTheTitleIsAHyphenAndTheText() {
        ViewerWindow w;
        // Without a loaded file, the filter runs on the field's initial text, so that text is
        // split into the title's lines after the hyphen.
        w.form.filterGroup();  // the initial text, as a change would see it
        QCOMPARE(w.form.chart->model().titleLines(),
                 (std::vector<std::string>{"-Prikazi", "sve", "zapise"}));
        QCOMPARE(w.form.countLabel->caption(), QString("Ukupno tacaka: 0"));
        QCOMPARE(w.form.startLabel->caption(), QString("Start"));
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(0));
    }

    void groupZeroIsFoundOnlyInLoadedSlots() {
        ViewerWindow w;
        FileFolder files;
        // Group 0 is an ordinary group here: "000" matches the first and third readings and skips
        // the one in group 5.
        loadThroughDialog(w, files.writeRecords("zero.dts", {reading(1, 2, 0), reading(3, 4, 5),
                                                             reading(6, 7, 0)}));
        w.form.groupSelector->setFocus();
        w.form.groupSelector->lineEdit()->selectAll();
        w.type("000");
        QCOMPARE(stateOf(w).temperatures, (std::vector<double>{1, 6}));
    }

    void viewSettingsStayThroughFiltersAndLoads() {
        LoadedWindow w;
        chart::ChartWidget& chart = *w.form.chart;
        chart.setView3D(true);
        chart.setMaxPointsPerPage(20);
        w.form.temperatureSeries->setMarksVisible(true);
        chart::ChartAxes zoomed = chart.axes();
        // The bottom axis is fixed at 1..2, and it must compare equal after both a filter and a
        // new load.
        zoomed.BottomAxis.fix(1, 2);
        chart.setAxes(zoomed);
        w.retype("002");
        loadThroughDialog(w, w.files.writeRecords("next.dts", groupedReadings()));
        QVERIFY(chart.View3D());
        QCOMPARE(chart.MaxPointsPerPage(), 20);
        QVERIFY(w.form.temperatureSeries->Marks().Visible);
        QVERIFY(chart.axes().BottomAxis == zoomed.BottomAxis);
    }

    void theProgressBarShowsThePassAndGoesAway() {
        ViewerWindow w;
        FileFolder files;
        std::vector<data::DtsRecord> records;
        // The groups cycle through 1, 2 and 3, so no reading is unloaded. "2" still matches
        // nothing because it lacks leading zeros.
        for (int i = 0; i < 1000; ++i) {
            records.push_back(reading(20, 40, static_cast<std::uint8_t>(1 + i % 3), 38086, 0));
        }
        loadThroughDialog(w, files.writeRecords("log.dts", records));
        const GaugeWatch gauge(w.form.gauge);
        w.form.groupSelector->setFocus();
        w.form.groupSelector->lineEdit()->selectAll();
        w.type("2");  // matches nothing; one pass over all 1000 slots
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(0));
        // Drawn at every whole percentage of the pass, from the first slots to the last.
        std::vector<int> everyPercent;
        // There are 101 values, 0 through 100, one for each whole percentage.
        for (int percent = 0; percent <= 100; ++percent) {
            everyPercent.push_back(percent);
        }
        QCOMPARE(gauge.drawnPercents(), everyPercent);
        // The gauge is visible at each drawing and hidden once the pass ends.
        QVERIFY(gauge.shownAtEveryDrawing());
        QVERIFY(!w.form.gauge->isVisible());
    }

    void aNewLoadShowsAllRecordsWhileTheFieldKeepsItsText() {
        LoadedWindow w;
        w.retype("003");
        loadThroughDialog(w, w.files.writeRecords("next.dts", groupedReadings()));
        const ShownState s = stateOf(w);
        QCOMPARE(s.selectorText, QString("003"));
        QCOMPARE(s.temperatures.size(), std::size_t(6));
        QCOMPARE(s.label1, QString("Ukupno tacaka: 6"));
        // After a load the end label reads "End  : ", with two spaces before the colon; after a
        // filter it reads "End :".
        QCOMPARE(s.label3, QString("End  : 11.04.2004 [12:00:00]"));
        QCOMPARE(s.title, std::vector<std::string>{"next.dts"});
        // Filtering again uses the new file's name.
        w.retype("002");
        // The title now starts with the name of the newly loaded file, not "log.dts".
        QCOMPARE(stateOf(w).title, std::vector<std::string>{"next.dts-002"});
    }
};

// Builds main, which runs every private slot in turn and calls init before each one.
QTEST_MAIN(FilterTest)
#include "FilterTest.moc"
