// The list of excursions through the real window: the statistics window's
// "Excursions" page follows what the chart shows, Copy gives it as tab-separated
// lines, "Export excursions…" writes a CSV file that pandas reads back as the
// document gives it, and a double-click centres the chart on an excursion.
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <cstring>

#include "PythonReader.h"
#include "ViewerFixture.h"
#include "app/ExcursionTableModel.h"
#include "data/PointLabel.h"
#include "ui/chart/ChartWidget.h"

using namespace testing_support;

namespace {

// Three days of readings every twenty minutes, warm in the afternoons (above 25 °C
// for a few hours) and dry at night (below 40 %RH), with a stop of a day after the
// second and a reading that is not a number inside an afternoon.
std::vector<data::DtsRecord> warmAfternoons() {
    std::vector<double> hours;
    std::vector<double> temperatures;
    std::vector<double> humidities;
    for (int i = 0; i < 3 * 72; ++i) {
        const double hour = i / 3.0 + (i >= 2 * 72 ? 24.0 : 0.0);
        const double hourOfDay = std::fmod(hour, 24.0);
        hours.push_back(hour);
        temperatures.push_back(i == 45 ? std::nan("")
                                       : 20.0 + 8.0 * std::sin((hourOfDay - 9.0) / 24.0 * 6.2832));
        humidities.push_back(50.0 + 15.0 * std::cos(hourOfDay / 24.0 * 6.2832));
    }
    return fixtures::readingsAtHours(hours, temperatures, humidities);
}

struct ExcursionsWindow : ViewerWindow {
    FileFolder files;
    QString path;
    ExcursionsWindow() {
        QLocale::setDefault(QLocale::c());
        path = files.writeRecords(QStringLiteral("warm.dts"), warmAfternoons());
        form.loadFile(path);
        form.document->applyLimits(
            {data::Limits{std::nullopt, 25.0}, data::Limits{40.0, std::nullopt}});
        form.showStatistics();
        form.statisticsWindow->pages->setCurrentIndex(app::StatisticsWindow::ExcursionsPage);
    }
    const app::ExcursionTableModel& model() const {
        return *static_cast<const app::ExcursionTableModel*>(
            form.statisticsWindow->excursionsView->model());
    }
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }
    std::vector<data::ExcursionRow> expected() {
        const data::ShownReadings shown = shownReadings();
        return form.document->excursionRows(shown.first, shown.last);
    }
};

// The reader of the excursions' file: each row's series, limit, start, duration,
// extreme and how far beyond over time, numbers as Python's repr.
const char* const ExcursionsReader = R"py(
import sys, pandas
frame = pandas.read_csv(sys.argv[1], parse_dates=["Start", "End", "Extreme at"],
                        float_precision="round_trip")
print(len(frame.columns))
for _, row in frame.iterrows():
    print("|".join([row["Series"], row["Limit"], repr(float(row["Limit value"])), row["Unit"],
                    row["Start"].strftime("%Y-%m-%d %H:%M:%S"), row["Back within"],
                    repr(float(row["Duration (min)"])), repr(float(row["Extreme"])),
                    repr(float(row["Beyond the limit over time (unit h)"]))]))
)py";

bool sameDouble(const QString& printed, double expected) {
    const double read = printed.toDouble();
    return std::memcmp(&read, &expected, sizeof read) == 0;
}

}  // namespace

class ExcursionsPageTest : public QObject {
    Q_OBJECT

private slots:
    // A row per excursion of either series in order of start, the document's, and
    // fewer when zoomed in; none without limits.
    void followsWhatTheChartShows() {
        ExcursionsWindow w;
        const std::vector<data::ExcursionRow> all = w.expected();
        QTRY_COMPARE(w.model().rowCount(), int(all.size()));
        QVERIFY(all.size() >= 6);  // three warm afternoons, three dry nights
        for (std::size_t i = 1; i < all.size(); ++i) {
            QVERIFY(all[i - 1].start <= all[i].start);
        }
        QCOMPARE(w.cell(0, 0), QStringLiteral("Humidity"));
        QCOMPARE(w.cell(0, 1), QStringLiteral("below 40 %RH"));
        const int warm = all[0].series == data::Series::Temperature ? 0 : 1;
        QCOMPARE(w.cell(warm, 1), QStringLiteral("above 25 \u00b0C"));
        QVERIFY2(w.cell(warm, 7).endsWith(QStringLiteral(" \u00b0C\u00b7h")),
                 qPrintable(w.cell(warm, 7)));
        w.form.zoomIn();
        w.form.zoomIn();
        QTRY_VERIFY(w.model().rowCount() < int(all.size()));
        QCOMPARE(w.model().rows().size(), w.expected().size());
        w.form.document->applyLimits({data::Limits{}, data::Limits{}});
        QTRY_COMPARE(w.model().rowCount(), 0);
    }

    // Copy on the excursions page gives them, dates as a spreadsheet reads them.
    void copyGivesTheExcursions() {
        ExcursionsWindow w;
        QTRY_VERIFY(w.model().rowCount() > 0);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(w.form.statisticsWindow->copyButton, Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines[0], QStringLiteral("File\twarm.dts"));
        QVERIFY2(lines[3].startsWith(QStringLiteral("Series\tLimit\tStart\tEnd\tDuration\t")),
                 qPrintable(lines[3]));
        QCOMPARE(lines[3].count('\t') + 1, app::ExcursionTexts::columnCount());
        QVERIFY2(lines[4].startsWith(QStringLiteral("Humidity\tbelow 40 %RH\t2025-12-")),
                 qPrintable(lines[4]));
        QCOMPARE(lines.size(), 4 + w.model().rowCount() + 1);
    }

    // "Export excursions…" writes what the document gives; pandas reads it back, bit
    // for bit.
    void exportIsReadByPandas() {
        if (QStandardPaths::findExecutable(debianPython()).isEmpty()) {
            QFAIL("python3 with pandas is needed: bash tools/setup.sh --tests installs it");
        }
        ExcursionsWindow w;
        const std::vector<data::ExcursionRow> rows = w.expected();
        const QString file = w.files.path(QStringLiteral("excursions.csv"));
        w.form.statisticsWindow->excursionExport->exportTo(file.toStdString());
        const PythonOutput read = runPython(ExcursionsReader, file);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.lines.value(0).toInt(), 11);
        QCOMPARE(read.lines.size(), int(rows.size()) + 1);
        const data::ReadingSequence& sequence = w.form.document->sequence();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QStringList fields = read.lines[int(i) + 1].split('|');
            const data::ExcursionRow& row = rows[i];
            const bool warm = row.series == data::Series::Temperature;
            QCOMPARE(fields[0], warm ? QStringLiteral("Temperature") : QStringLiteral("Humidity"));
            QCOMPARE(fields[1], warm ? QStringLiteral("high") : QStringLiteral("low"));
            QVERIFY(sameDouble(fields[2], row.limit));
            QCOMPARE(fields[3], warm ? QStringLiteral("\u00b0C") : QStringLiteral("%RH"));
            const QString label = QString::fromStdString(
                data::PointLabel(sequence.store(), sequence.slotAt(row.start), ":"));
            QCOMPARE(fields[4], label.mid(6, 4) + '-' + label.mid(3, 2) + '-' + label.left(2) +
                                    ' ' + label.mid(12, 8));
            QCOMPARE(fields[5], row.endsWithin ? QStringLiteral("yes") : QStringLiteral("no"));
            QVERIFY(sameDouble(fields[6], double(row.seconds) / 60.0));
            QVERIFY(sameDouble(fields[7], row.extreme));
            QVERIFY(sameDouble(fields[8], row.beyondHours));
        }
    }

    // A double-click on a row centres the chart on that excursion, the width kept, in
    // both axes.
    void aDoubleClickCentresTheChart() {
        ExcursionsWindow w;
        QTRY_VERIFY(w.model().rowCount() > 3);
        w.form.zoomIn();
        for (const bool timeAxis : {false, true}) {
            if (timeAxis) {
                w.form.timeAxisAction->trigger();
            }
            w.form.statisticsWindow->refresh();
            QVERIFY(w.model().rowCount() > 1);
            const int chosen = w.model().rowCount() / 2;
            const data::ExcursionRow row = w.model().rows()[std::size_t(chosen)];
            const chart::AxisRange before = w.form.chart->model().bottomRange();
            QTableView* view = w.form.statisticsWindow->excursionsView;
            const QModelIndex index = view->model()->index(chosen, 0);
            view->scrollTo(index);
            // A press first, as a user's double-click gives the view.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(index).center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(index).center());
            const chart::AxisRange after = w.form.chart->model().bottomRange();
            const chart::PointTimes* times = w.form.chart->model().pointTimes();
            QCOMPARE(times != nullptr, timeAxis);
            const double middle = timeAxis ? (times->at(row.start) + times->at(row.end)) / 2.0
                                           : (double(row.start) + double(row.end)) / 2.0;
            const double width = before.maximum - before.minimum;
            QVERIFY(std::fabs((after.minimum + after.maximum) / 2.0 - middle) < 1e-9 * width);
            QVERIFY(std::fabs(after.maximum - after.minimum - width) < 1e-9 * width);
        }
        w.form.timeAxisAction->trigger();
    }
};

QTEST_MAIN(ExcursionsPageTest)
#include "ExcursionsPageTest.moc"
