// "Statistics" through the real window: a window of its own that describes what the
// chart shows and follows every change of it; time that runs backwards; a series
// with nothing to judge; its title, copy, place and texts.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "ViewerFixture.h"
#include "app/StatisticsTexts.h"
#include "data/PointLabel.h"

using namespace testing_support;
using fixtures::hourlyReadings;
using fixtures::reading;

namespace {

// Hourly readings over two days in three groups; temperatures repeat, so that the
// first of equal extremes is the one named, and every seventh is not a number.
std::vector<data::DtsRecord> hallReadings(std::size_t count) {
    return hourlyReadings(
        count,
        [](std::size_t i) { return i % 7 == 3 ? std::nan("") : 10.0 + double((i * 5) % 9) * 0.5; },
        [](std::size_t i) { return 40.0 + double(i); }, [](std::size_t i) { return 1 + i % 3; });
}

struct StatisticsWindow : ViewerWindow {
    FileFolder files;
    QString path;
    explicit StatisticsWindow(const std::vector<data::DtsRecord>& records = hallReadings(42)) {
        QLocale::setDefault(QLocale::c());
        path = files.writeRecords(QStringLiteral("hall.dts"), records);
        form.loadFile(path);
    }
    app::StatisticsWindow* window() const { return form.statisticsWindow; }
    // A field's text, with the spaces that keep its figures whole as plain ones.
    QString field(const QString& name) const {
        auto* label = window()->findChild<QLabel*>(name);
        return label ? label->text().replace(QChar(0x00a0), QLatin1Char(' '))
                     : QStringLiteral("(no field %1)").arg(name);
    }
    const data::MeasurementStore& store() const { return *measurements.MeasurementStore; }
};

// What the window must say of these shownSlots, worked out plainly.
struct Expected {
    QString scopeStart;
    QString minimum, minimumAt, maximum, mean, humidityMaximum;
};

Expected expectedOf(const StatisticsWindow& w, const QList<int>& shownSlots) {
    const auto separators = w.form.chart->separators();
    auto text = [&](double v) { return QString::fromStdString(chart::formatValue(v, separators)); };
    auto label = [&](int slot) {
        return QString::fromStdString(data::PointLabel(w.store(), slot, ":"));
    };
    Expected e;
    if (shownSlots.isEmpty()) {
        e.scopeStart = QStringLiteral("No readings shown");
        return e;
    }
    double minimum = INFINITY, maximum = -INFINITY, sum = 0, humidityMaximum = -INFINITY;
    int minimumSlot = 0, counted = 0;
    for (const int slot : shownSlots) {
        const double t = w.store().Temperature(slot);
        humidityMaximum = std::max(humidityMaximum, w.store().Humidity(slot));
        if (std::isnan(t)) {
            continue;
        }
        if (t < minimum) {
            minimum = t;
            minimumSlot = slot;
        }
        maximum = std::max(maximum, t);
        sum += t;
        ++counted;
    }
    e.scopeStart = QStringLiteral("%1 readings shown, %2 to %3, ")
                       .arg(shownSlots.size())
                       .arg(label(shownSlots.front()), label(shownSlots.back()));
    e.minimum = text(minimum);
    e.minimumAt = label(minimumSlot);
    e.maximum = text(maximum);
    e.mean = text(sum / counted);
    e.humidityMaximum = text(humidityMaximum);
    return e;
}

QString scopeOf(const StatisticsWindow& w) {
    return w.field("StatisticsScope");
}

void expectShown(const StatisticsWindow& w, const QList<int>& shownSlots) {
    const Expected e = expectedOf(w, shownSlots);
    QTRY_VERIFY2(scopeOf(w).startsWith(e.scopeStart),
                 qPrintable(scopeOf(w) + " for " + e.scopeStart));
    if (shownSlots.isEmpty()) {
        QCOMPARE(w.field("TemperatureMinimum"), QStringLiteral("\u2013"));
        return;
    }
    QCOMPARE(w.field("TemperatureMinimum"), e.minimum);
    QCOMPARE(w.field("TemperatureMinimumAt"), e.minimumAt);
    QCOMPARE(w.field("TemperatureMaximum"), e.maximum);
    QCOMPARE(w.field("TemperatureMean"), e.mean);
    QCOMPARE(w.field("HumidityMaximum"), e.humidityMaximum);
}

// Readings at the given hours from 09.12.2025 [00:00:00], negative hours before it.
std::vector<data::DtsRecord> atHours(const std::vector<double>& hours,
                                     const std::vector<double>& temperatures) {
    std::vector<data::DtsRecord> records;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const double day = std::floor(hours[i] / 24);
        records.push_back(reading(temperatures[i], 50.0, 1, fixtures::HourlyFirstDay + day,
                                  (hours[i] - day * 24) / 24.0));
    }
    return records;
}

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // Ctrl+I opens a window of its own, not modal, that describes what the chart
    // shows, zoomed, paged or filtered, and nothing else.
    void describesWhatTheChartShows_data() { shownViewRows(); }
    void describesWhatTheChartShows() {
        QFETCH(QString, group);
        QFETCH(int, zoomIns);
        QFETCH(int, pointsPerPage);
        QFETCH(QList<int>, shown);
        StatisticsWindow w;
        w.press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(w.window()->isVisible());
        QVERIFY(w.window()->isWindow());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        w.showView(group, zoomIns, pointsPerPage);
        expectShown(w, shown);
    }

    // Once open, it follows every change at once: a zoom and its undoing, paging, a
    // group, a reload of a file that has grown.
    void followsEveryChange() {
        StatisticsWindow w;
        w.form.showStatistics();
        w.form.zoomIn();
        // The records the export takes as shown, whose run its own test checks.
        const data::ShownReadings zoomed = w.shownReadings();
        QVERIFY(zoomed.count() > 0 && zoomed.count() < 42);
        expectShown(w, slotsFrom(int(zoomed.first) + 1, int(zoomed.last) + 1));
        w.form.undoZoom();
        expectShown(w, slotsFrom(1, 42));
        w.form.chart->setMaxPointsPerPage(10);
        expectShown(w, slotsFrom(1, 10));
        w.form.chart->setMaxPointsPerPage(0);
        w.form.groupSelector->setText(QStringLiteral("003"));
        w.form.filterGroup();
        expectShown(w, slotsFrom(3, 42, 3));
        w.files.writeRecords(QStringLiteral("hall.dts"), hallReadings(60));
        w.form.reload();
        expectShown(w, slotsFrom(1, 60));
        QVERIFY2(scopeOf(w).endsWith(", 2 days 11 h 0 min"), qPrintable(scopeOf(w)));
    }

    // A clock set back during the recording adds no time: no duration is negative,
    // no share above 100 %, and the window says how often and where time ran
    // backwards. Equal timestamps add nothing either. A gap in the recording is
    // spanned but not covered, and said with its length. The mean over time weighs
    // each reading by the time to the next, a gap no more than its threshold.
    void timeThatRunsBackwardsAddsNothing_data() {
        QTest::addColumn<QList<double>>("hours");
        QTest::addColumn<QList<double>>("temperatures");
        QTest::addColumn<QString>("scopeEnd");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("timeAbove");
        QTest::addColumn<QString>("timeWithin");
        QTest::addColumn<QString>("meanOverTime");
        // Set back two days after 02:00, readings on every hour.
        QTest::newRow("set back during an excursion")
            << QList<double>{0, 1, 2, -45, -44, -43} << QList<double>{15, 25, 25, 25, 25, 15}
            << ", 4 h 0 min"
            << "Time runs backwards once, at 07.12.2025 [03:00:00]; a step back adds no time."
            << "3 h 0 min"
            << "25 %"
            << "22.5";
        QTest::newRow("the last reading earlier than the first")
            << QList<double>{0, 1, 2, -36, -35} << QList<double>{25, 25, 15, 15, 15}
            << ", 3 h 0 min"
            << "Time runs backwards once, at 07.12.2025 [12:00:00]; a step back adds no time."
            << "2 h 0 min"
            << "33.333 %"
            << "21.667";
        QTest::newRow("set back twice")
            << QList<double>{0, 2, 1, 3, 1, 2} << QList<double>{15, 15, 15, 25, 15, 15}
            << ", 5 h 0 min"
            << "Time runs backwards 2 times, first at 09.12.2025 [01:00:00]; a step back adds "
               "no time."
            << "0 s"
            << "100 %"
            << "15";
        QTest::newRow("equal timestamps")
            << QList<double>{0, 1, 1, 1, 2} << QList<double>{15, 25, 25, 15, 15} << ", 2 h 0 min"
            << QString() << "0 s"
            << "100 %"
            << "15";
        QTest::newRow("three days stopped during an excursion")
            << QList<double>{0, 1, 2, 74, 75, 76} << QList<double>{15, 25, 25, 25, 15, 15}
            << ", 3 days 4 h 0 min spanned, 4 h 0 min covered"
            << "One gap in the recording (steps longer than 3 h 0 min and than three times "
               "the steps around them, where readings are usually 1 h 0 min apart): 3 days 0 h 0 "
               "min after 09.12.2025 [02:00:00]; time "
               "covered leaves it out."
            << "2 h 0 min"
            << "50 %"
            << "22.143";
    }
    void timeThatRunsBackwardsAddsNothing() {
        QFETCH(QList<double>, hours);
        QFETCH(QList<double>, temperatures);
        QFETCH(QString, scopeEnd);
        QFETCH(QString, remark);
        QFETCH(QString, timeAbove);
        QFETCH(QString, timeWithin);
        QFETCH(QString, meanOverTime);
        StatisticsWindow w(
            atHours({hours.begin(), hours.end()}, {temperatures.begin(), temperatures.end()}));
        w.form.document->setLimits({data::Limits{10.0, 20.0}, data::Limits{}});
        w.form.showStatistics();
        QTRY_VERIFY2(scopeOf(w).endsWith(scopeEnd), qPrintable(scopeOf(w)));
        QCOMPARE(w.field("StatisticsRemarks"), remark);
        QCOMPARE(w.window()->remarksLabel->isVisibleTo(w.window()), !remark.isEmpty());
        QCOMPARE(w.field("TemperatureTimeAbove"), timeAbove);
        QCOMPARE(w.field("TemperatureTimeWithin"), timeWithin);
        QCOMPARE(w.field("TemperatureTimeWeightedMean"), meanOverTime);
    }

    // A failed sensor that logs only NaN is not "within the limits": there is
    // nothing to judge, and the window says so.
    void aSeriesWithNoFiniteReadingHasNothingToJudge() {
        StatisticsWindow w(hourlyReadings(std::vector<double>(30, std::nan(""))));
        w.form.document->setLimits({data::Limits{10.0, 20.0}, data::Limits{30.0, 60.0}});
        w.form.showStatistics();
        QTRY_COMPARE(w.field("TemperatureCounted"), QStringLiteral("0"));
        QCOMPARE(w.field("TemperatureTimeWithin"), QStringLiteral("\u2013"));
        QCOMPARE(w.field("HumidityTimeWithin"), QStringLiteral("100 %"));
        QCOMPARE(w.field("StatisticsRemarks"),
                 QStringLiteral("Temperature: no finite reading shown, nothing to judge against "
                                "the limits."));
    }

    // The title and the copy name the file, the group, the shown range and the
    // limits; the copy's lines are tab-separated, dates as a spreadsheet reads them.
    void titleAndCopyNameWhatIsDescribed() {
        StatisticsWindow w;
        w.form.document->setLimits({data::Limits{2.0, 8.0}, data::Limits{}});
        w.showView(QStringLiteral("002"), 0, 0);
        w.form.showStatistics();
        QTRY_COMPARE(w.window()->windowTitle(),
                     QStringLiteral("Statistics \u2013 hall.dts, group 002, 09.12.2025 [01:00:00] "
                                    "to 10.12.2025 [16:00:00], limits: temperature 2 to 8 "
                                    "\u00b0C, humidity none"));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(w.window()->copyButton, Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QVERIFY2(lines.size() > 20, qPrintable(lines.join('|')));
        QCOMPARE(lines[0], QStringLiteral("File\thall.dts"));
        QCOMPARE(lines[1], QStringLiteral("Group\tgroup 002"));
        QCOMPARE(lines[2], QStringLiteral("Shown\t2025-12-09 01:00:00\t2025-12-10 16:00:00"));
        QCOMPARE(lines[3], QStringLiteral("14 readings shown, 2025-12-09 01:00:00 to 2025-12-10 "
                                          "16:00:00, 1 day 15 h 0 min"));
        QCOMPARE(lines[4], QStringLiteral("\tTemperature (\u00b0C)\tHumidity (%RH)"));
        QVERIFY(
            lines.contains(QStringLiteral("Minimum first at\t2025-12-09 04:00:00\t2025-12-09 "
                                          "01:00:00")));
        QVERIFY(lines.contains(QStringLiteral("Limits\t2 to 8\tnone")));
        for (int i = 4; i < lines.size() - 1; ++i) {
            QCOMPARE(lines[i].count('\t'), 2);
        }
    }

    // A screen reader hears each value with the quantity and series it belongs to,
    // and the scope and notice with their text.
    void screenReadersHearEveryValue() {
        StatisticsWindow w;
        w.form.showStatistics();
        QTRY_VERIFY(!w.field("TemperatureMean").isEmpty());
        auto nameOf = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QStringList names;
        for (QLabel* label : w.window()->findChildren<QLabel*>()) {
            if ((label->textInteractionFlags() & Qt::TextSelectableByMouse) && label->isVisible()) {
                const QString name = nameOf(label);
                QVERIFY2(name.endsWith(label->text().replace(QChar(0x00a0), ' ')),
                         qPrintable(name + " for " + label->text()));
                QVERIFY2(!names.contains(name), qPrintable(name));
                names << name;
            }
        }
        QVERIFY2(names.contains(QStringLiteral("Temperature (\u00b0C), Mean: ") +
                                w.field("TemperatureMean")),
                 qPrintable(names.join('|')));
        QVERIFY(names.contains(QStringLiteral("Humidity (%RH), Dew point mean (\u00b0C): ") +
                               w.field("HumidityDewPointMean")));
        QVERIFY(names.contains(QStringLiteral("Shown: ") + scopeOf(w)));
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(nameOf(w.window()->noticeLabel),
                 QStringLiteral("Notice: No limits are set: \u201cLimits\u2026\u201d sets them."));
    }

    // Its scope wraps between figures, never between a number and its unit.
    void theScopeKeepsEachFigureWhole() {
        StatisticsWindow w;
        w.form.showStatistics();
        const QString scope = w.window()->scopeLabel->text();
        QVERIFY(scope.contains(QChar(0x00a0)));
        QVERIFY2(!scope.contains(QRegularExpression(QStringLiteral("\\d "))), qPrintable(scope));
        QVERIFY(w.window()->scopeLabel->wordWrap());
    }

    // It opens beside the main window where the screen has room, and on the screen
    // where it has none.
    void itOpensBesideTheMainWindow() {
        StatisticsWindow w;
        const QRect screen = w.form.screen()->availableGeometry();
        w.form.resize(200, 250);
        w.form.move(screen.topLeft());
        w.form.showStatistics();
        const QRect main = w.form.frameGeometry();
        const QRect beside = w.window()->frameGeometry();
        QVERIFY2(!beside.intersects(main), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                          .arg(beside.x())
                                                          .arg(beside.y())
                                                          .arg(beside.width())
                                                          .arg(beside.height())));
        QVERIFY(screen.contains(beside));
        w.window()->hide();
        w.form.setGeometry(screen);
        w.form.showStatistics();
        QVERIFY2(screen.contains(w.window()->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(w.window()->frameGeometry().x())
                                .arg(w.window()->frameGeometry().y())
                                .arg(w.window()->frameGeometry().width())
                                .arg(w.window()->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
    }

    // Under a thread limit the statistics, with limits on both series, are made on
    // the window's own thread: slower, never a failure.
    void aThreadLimitSlowsTheStatisticsDown() {
        const ThreadLimit none(0);
        StatisticsWindow w;
        w.form.document->setLimits({data::Limits{11.0, 13.0}, data::Limits{45.0, 70.0}});
        const NoMessageBox noFailure;
        w.form.showStatistics();
        expectShown(w, slotsFrom(1, 42));
        QVERIFY(w.field("TemperatureExcursions").toInt() > 0);
        QVERIFY(w.field("HumidityExcursions").toInt() > 0);
    }

    // The tooltip of a reading adds its dew point, for the reading of the group
    // shown: 20 degrees C at 50 % gives 9.261, 30 degrees C at 80 % 26.171.
    void theTooltipGivesTheDewPoint() {
        ViewerWindow w;
        QLocale::setDefault(QLocale::c());
        FileFolder files;
        std::vector<data::DtsRecord> records;
        for (int i = 0; i < 40; ++i) {
            records.push_back(i % 2 ? reading(30.0, 80.0, 2, 46000, i / 48.0)
                                    : reading(20.0, 50.0, 1, 46000, i / 48.0));
        }
        w.form.loadFile(files.writeRecords(QStringLiteral("dew.dts"), records));
        for (const auto& [group, line] : {std::pair{QString(), QString()},
                                          {QStringLiteral("002"), QStringLiteral("26.171")},
                                          {QStringLiteral("001"), QStringLiteral("9.261")}}) {
            if (!group.isEmpty()) {
                w.form.groupSelector->setText(group);
                w.form.filterGroup();
            }
            const chart::PixelRect plot = w.form.chart->chartGeometry().layout.plotArea;
            QTest::mouseMove(w.form.chart, QPoint(plot.left + plot.width() / 3, plot.top + 30));
            const QString text = w.form.chartReader->text();
            if (line.isEmpty()) {
                QVERIFY2(text.contains(QRegularExpression(
                             QStringLiteral(R"(\nDew point \(.C\): (9\.261|26\.171)$)"))),
                         qPrintable(text));
            } else {
                QVERIFY2(text.endsWith(QStringLiteral("\nDew point (\u00b0C): ") + line),
                         qPrintable(text));
            }
            QTest::mouseMove(w.form.loadButton);
        }
    }

    void durationsInWords_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0 s";
        QTest::newRow("seconds") << qint64(59) << "59 s";
        QTest::newRow("minutes") << qint64(3000) << "50 min";
        QTest::newRow("all units") << qint64(90061) << "1 day 1 h 1 min 1 s";
        QTest::newRow("the example")
            << qint64(30 * 86400 + 23 * 3600 + 50 * 60) << "30 days 23 h 50 min";
        QTest::newRow("a whole day") << qint64(86400) << "1 day 0 h 0 min";
    }
    void durationsInWords() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(app::durationText(seconds), text);
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
