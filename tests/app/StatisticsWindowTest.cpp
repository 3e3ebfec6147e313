// "Statistics" through the real window: a window of its own that describes what the
// chart shows and follows every change of it; its copy; its texts.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "ViewerFixture.h"
#include "app/StatisticsTexts.h"
#include "data/PointLabel.h"
#include "ui/chart/ChartReader.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// Hourly readings over two days; temperatures repeat, so that the first of equal
// extremes is the one named.
std::vector<data::DtsRecord> hourlyReadings(int count, double humidityOffset = 0.0) {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < count; ++i) {
        const double temperature = i % 7 == 3 ? std::nan("") : 10.0 + (i * 5) % 9 * 0.5;
        records.push_back(reading(temperature, 40.0 + i + humidityOffset,
                                  static_cast<std::uint8_t>(1 + i % 3), 46000 + i / 24,
                                  (i % 24) / 24.0));
    }
    return records;
}

struct StatisticsWindow : ViewerWindow {
    FileFolder files;
    QString path;
    explicit StatisticsWindow(int count = 42) {
        QLocale::setDefault(QLocale::c());
        path = files.writeRecords(QStringLiteral("hall.dts"), hourlyReadings(count));
        form.loadFile(path);
    }
    app::StatisticsWindow* window() const { return form.statisticsWindow; }
    QString field(const QString& name) const {
        auto* label = window()->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("(no field %1)").arg(name);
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

QList<int> slotsFrom(int first, int last, int step = 1) {
    QList<int> shownSlots;
    for (int slot = first; slot <= last; slot += step) {
        shownSlots << slot;
    }
    return shownSlots;
}

void expectShown(const StatisticsWindow& w, const QList<int>& shownSlots) {
    const Expected e = expectedOf(w, shownSlots);
    QTRY_VERIFY2(w.field("StatisticsScope").startsWith(e.scopeStart),
                 qPrintable(w.field("StatisticsScope") + " for " + e.scopeStart));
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

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+I opens a window of its own, not modal, that describes what the chart
    // shows, zoomed, paged or filtered, and nothing else.
    void describesWhatTheChartShows_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("zoomIns");
        QTest::addColumn<int>("pointsPerPage");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("all") << QString() << 0 << 0 << slotsFrom(1, 42);
        QTest::newRow("one group") << QStringLiteral("002") << 0 << 0 << slotsFrom(2, 42, 3);
        // Two zooms by 110 keep the middle 64 percent of 0..41: 7.38 to 33.62.
        QTest::newRow("zoomed") << QString() << 2 << 0 << slotsFrom(9, 34);
        QTest::newRow("paged") << QString() << 0 << 5 << slotsFrom(1, 5);
        QTest::newRow("no match") << QStringLiteral("077") << 0 << 0 << QList<int>();
    }
    void describesWhatTheChartShows() {
        QFETCH(QString, group);
        QFETCH(int, zoomIns);
        QFETCH(int, pointsPerPage);
        QFETCH(QList<int>, shown);
        StatisticsWindow w;
        w.press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(w.window() && w.window()->isVisible());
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
        const data::ShownReadings zoomed = w.form.shownReadings();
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
        w.files.writeRecords(QStringLiteral("hall.dts"), hourlyReadings(60));
        w.form.reload();
        expectShown(w, slotsFrom(1, 60));
        QVERIFY2(w.field("StatisticsScope").endsWith(", 2 days 11 h 0 min"),
                 qPrintable(w.field("StatisticsScope")));
    }

    // "Copy" puts the scope, a heading line and a line per quantity on the
    // clipboard, each field after a tab, as a spreadsheet takes them.
    void copyGivesTabSeparatedLines() {
        StatisticsWindow w;
        w.form.showStatistics();
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(w.window()->copyButton, Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QVERIFY2(lines.size() > 10, qPrintable(lines.join('|')));
        QCOMPARE(lines[0], w.field("StatisticsScope"));
        QCOMPARE(lines[1], QStringLiteral("\tTemperature (\u00b0C)\tHumidity (%RH)"));
        QVERIFY(
            lines.contains(QStringLiteral("Minimum\t%1\t%2")
                               .arg(w.field("TemperatureMinimum"), w.field("HumidityMinimum"))));
        for (int i = 2; i < lines.size() - 1; ++i) {
            QCOMPARE(lines[i].count('\t'), 2);
        }
    }

    // Every value has a name that says which quantity of which series it is.
    void everyFieldHasAnAccessibleName() {
        StatisticsWindow w;
        w.form.showStatistics();
        QStringList names;
        for (QLabel* label : w.window()->findChildren<QLabel*>()) {
            if (label->textInteractionFlags() & Qt::TextSelectableByMouse) {
                const QString name =
                    QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(label->objectName()));
                QVERIFY2(!names.contains(name), qPrintable(name));
                names << name;
            }
        }
        QVERIFY(names.contains(
            QStringLiteral("Temperature (\u00b0C), Mean kinetic temperature (\u00b0C)")));
        QVERIFY(names.contains(QStringLiteral("Humidity (%RH), Dew point mean (\u00b0C)")));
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
            const QString text = w.form.chart->reader().text();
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
        QTest::newRow("backwards") << qint64(-60) << "\u22121 min";
    }
    void durationsInWords() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(app::durationText(seconds), text);
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
