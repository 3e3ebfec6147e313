// The table per day through the real window: the statistics window's "Days" page
// follows what the chart shows, Copy gives it as tab-separated lines, and "Export
// days…" writes a CSV file that pandas reads back as the page gives it.
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <cstring>

#include "PythonReader.h"
#include "ViewerFixture.h"
#include "app/DayTexts.h"
#include "data/IoError.h"
#include "data/PointLabel.h"

using namespace testing_support;

namespace {

// Readings on five days: hourly, then every ten minutes for five hours, a stop of
// a day and a half (the third day has none), hourly again with the clock set back
// an hour late on the fourth day; the temperature passes 25 °C in the afternoons,
// and every ninth reading is not a number.
std::vector<data::DtsRecord> loggerDays() {
    std::vector<double> hours;
    for (int i = 0; i < 30; ++i) {
        hours.push_back(i);
    }
    for (int i = 1; i <= 30; ++i) {
        hours.push_back(29 + i / 6.0);
    }
    for (int i = 0; i < 20; ++i) {
        hours.push_back(75 + i);
    }
    for (int i = 0; i < 10; ++i) {
        hours.push_back(93 + i);  // an hour back, then on
    }
    std::vector<double> temperatures;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const double hourOfDay = std::fmod(hours[i], 24.0);
        temperatures.push_back(i % 9 == 4 ? std::nan("") : 18.0 + 10.0 * std::sin(hourOfDay / 8.0));
    }
    return fixtures::readingsAtHours(hours, temperatures);
}

struct DaysWindow : ViewerWindow {
    FileFolder files;
    QString path;
    DaysWindow() {
        QLocale::setDefault(QLocale::c());
        path = files.writeRecords(QStringLiteral("cellar.dts"), loggerDays());
        form.loadFile(path);
        form.document->setLimits({data::Limits{std::nullopt, 25.0}, data::Limits{}});
        form.showStatistics();
        form.statisticsWindow->pages->setCurrentIndex(1);
    }
    const app::DayTableModel& model() const {
        return *static_cast<const app::DayTableModel*>(form.statisticsWindow->daysView->model());
    }
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }
    std::vector<data::DayRow> expected() {
        const data::ShownReadings shown = shownReadings();
        return form.document->days(shown.first, shown.last);
    }
};

// The pandas reader of the days' file: each row's day, readings, share covered,
// temperature minimum and its time, time above the high temperature limit and the
// humidity's time below (no such limit: not a number), numbers as Python's repr.
const char* const DaysReader = R"py(
import sys, pandas
frame = pandas.read_csv(sys.argv[1], parse_dates=["Date", "Temperature minimum at"])
print(len(frame.columns))
for _, row in frame.iterrows():
    print("|".join([row["Date"].strftime("%Y-%m-%d"), str(int(row["Readings"])),
                    repr(float(row["Covered (%)"])), repr(float(row["Temperature minimum (\u00b0C)"])),
                    row["Temperature minimum at"].strftime("%Y-%m-%d %H:%M:%S"),
                    repr(float(row["Time above the high temperature limit (min)"])),
                    repr(float(row["Time below the low humidity limit (min)"]))]))
)py";

bool sameDouble(const QString& printed, double expected) {
    const double read = printed.toDouble();
    return std::memcmp(&read, &expected, sizeof read) == 0;
}

}  // namespace

class DaysPageTest : public QObject {
    Q_OBJECT

private slots:
    // One row per day that has shown readings, in calendar order, following a zoom
    // and a group as the summary does.
    void followsWhatTheChartShows() {
        DaysWindow w;
        QTRY_COMPARE(w.model().rowCount(), 4);
        QCOMPARE(w.cell(0, 0), QStringLiteral("09.12.2025"));
        QCOMPARE(w.cell(2, 0), QStringLiteral("12.12.2025"));  // after the stop
        QCOMPARE(w.cell(0, 1), QStringLiteral("24"));
        QCOMPARE(w.cell(0, 2), QStringLiteral("100 %"));
        QCOMPARE(w.model().days().size(), w.expected().size());
        // The hour logged twice on the fourth day is covered once: 23 readings, 22 h.
        QCOMPARE(w.cell(2, 1), QStringLiteral("23"));
        QCOMPARE(w.cell(2, 2), QStringLiteral("91.667 %"));
        // The last reading stands for no time: 7 readings, 6 h.
        QCOMPARE(w.cell(3, 1), QStringLiteral("7"));
        QCOMPARE(w.cell(3, 2), QStringLiteral("25 %"));
        // Time above 25 °C is counted; no low limit and no humidity limits say "–".
        QVERIFY(w.cell(0, 9) != QStringLiteral("0 s"));
        QCOMPARE(w.cell(0, 10), QStringLiteral("\u2013"));
        QCOMPARE(w.cell(0, 18), QStringLiteral("\u2013"));
        w.form.zoomIn();
        w.form.zoomIn();
        QTRY_VERIFY(w.model().rowCount() < 4);
        QCOMPARE(w.model().days().size(), w.expected().size());
        QCOMPARE(w.model().days().front().day, w.expected().front().day);
        w.form.undoZoom();
        QTRY_COMPARE(w.model().rowCount(), 4);
    }

    // Copy on the days page gives the days, dates as a spreadsheet reads them.
    void copyGivesTheDays() {
        DaysWindow w;
        QTRY_COMPARE(w.model().rowCount(), 4);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(w.form.statisticsWindow->copyButton, Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines[0], QStringLiteral("File\tcellar.dts"));
        QVERIFY2(lines[3].startsWith(QStringLiteral("Day\tReadings\tCovered\t")),
                 qPrintable(lines[3]));
        QCOMPARE(lines[3].count('\t') + 1, app::DayTexts::columnCount());
        QVERIFY2(lines[4].startsWith(QStringLiteral("2025-12-09\t24\t100 %\t")),
                 qPrintable(lines[4]));
        QCOMPARE(lines.size(), 4 + 4 + 1);  // the heading lines, the days, an empty end
    }

    // "Export days…" writes what the page gives; pandas reads it back, bit for bit.
    void exportIsReadByPandas() {
        if (QStandardPaths::findExecutable(debianPython()).isEmpty()) {
            QFAIL("python3 with pandas is needed: bash tools/setup.sh --tests installs it");
        }
        DaysWindow w;
        const std::vector<data::DayRow> days = w.expected();
        const QString file = w.files.path(QStringLiteral("days.csv"));
        w.form.statisticsWindow->dayExport->exportTo(file.toStdString());
        const PythonOutput read = runPython(DaysReader, file);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.lines.value(0).toInt(), 20);
        QCOMPARE(read.lines.size(), int(days.size()) + 1);
        const data::MeasurementStore& store = w.form.document->sequence().store();
        for (std::size_t i = 0; i < days.size(); ++i) {
            const QStringList fields = read.lines[int(i) + 1].split('|');
            const data::DayRow& day = days[i];
            QCOMPARE(fields[1].toULongLong(), day.readings);
            QVERIFY(sameDouble(fields[2], day.coveredShare() * 100.0));
            QVERIFY(sameDouble(fields[3], day.temperature.minimum.value));
            const QString label =
                QString::fromStdString(data::PointLabel(store, day.temperature.minimum.slot, ":"));
            QCOMPARE(fields[4].left(10),
                     label.mid(6, 4) + '-' + label.mid(3, 2) + '-' + label.left(2));
            QCOMPARE(fields[0], fields[4].left(10));
            QVERIFY(sameDouble(fields[5], day.temperature.secondsAbove / 60.0));
            QCOMPARE(fields[6], QStringLiteral("nan"));
        }
    }

    // A day file that cannot be written says why, naming it, and leaves nothing.
    void aFailedExportNamesTheFile() {
        DaysWindow w;
        const QString file = w.files.path(QStringLiteral("missing/days.csv"));
        try {
            w.form.statisticsWindow->dayExport->exportTo(file.toStdString());
            QFAIL("no failure");
        } catch (const data::IoError& error) {
            QVERIFY2(QString::fromStdString(error.what()).contains(file), error.what());
        }
        QVERIFY(!QFileInfo::exists(file));
    }
};

QTEST_MAIN(DaysPageTest)
#include "DaysPageTest.moc"
