// What assistive technology learns of the window through Qt's accessibility
// interfaces: a name for every control, and a chart that says what it shows.
#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <functional>

#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// Ends the whole test run through qFatal instead of failing one check, so every caller may use the
// interface without testing it for null.
QAccessibleInterface* accessibleOf(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface) {
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    }
    return interface;
}

// The chart's Description is the text checked below: a title, then "Ukupno tacaka" with the point
// count, then the start and end where data is loaded, then the X and Y ranges.
QString chartDescription(ViewerWindow& w) {
    return accessibleOf(w.form.chart)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test; with the C locale the numbers and dates in descriptions read the same
    // on any machine.
    void init() { QLocale::setDefault(QLocale::c()); }

    void everyControlHasAName() {
        ViewerWindow w;
        const app::TForm1& f = w.form;
        // Each entry pairs a widget with the accessible name and role it must report.
        const std::vector<std::tuple<QWidget*, QString, QAccessible::Role>> controls = {
            {f.loadButton, "Load", QAccessible::Button},
            {f.printButton, "Print", QAccessible::Button},
            {f.zoomInButton, "Zoom", QAccessible::Button},
            {f.zoomOutButton, "Zoom-", QAccessible::Button},
            {f.undoZoomButton, "Normal", QAccessible::Button},
            {f.view3DBox, "3D prikaz", QAccessible::CheckBox},
            {f.marksBox, "Points", QAccessible::CheckBox},
            {f.groupSelector, "Grupa", QAccessible::ComboBox},
            {f.gauge, "Napredak", QAccessible::ProgressBar},
            {f.logo, "Logo", QAccessible::Graphic},
            {f.countLabel, "Ukupno zapisa", QAccessible::StaticText},
            {f.startLabel, "Start", QAccessible::StaticText},
            {f.endLabel, "End", QAccessible::StaticText},
            {f.chart, "Grafik", QAccessible::Chart},
        };
        // The selector's own Value and its text field's Value must both equal the text the
        // selector shows.
        QCOMPARE(accessibleOf(f.groupSelector)->text(QAccessible::Value), f.groupSelector->Text());
        // Screen readers read the selector's text field as a control of its own.
        QAccessibleInterface* field = accessibleOf(f.groupSelector->lineEdit());
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), QString("Grupa"));
        QCOMPARE(field->text(QAccessible::Value), f.groupSelector->Text());
        for (const auto& [widget, name, role] : controls) {
            QAccessibleInterface* interface = accessibleOf(widget);
            QCOMPARE(interface->text(QAccessible::Name), name);
            QCOMPARE(interface->role(), role);
        }
        // Every control on the panel has a name, shown or not.
        for (QWidget* widget :
             f.panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Covers direct children of the panel only, hidden ones included; the object name
            // printed on failure tells which control lacks a name.
            QVERIFY2(!accessibleOf(widget)->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
        }
    }

    void theGaugeTellsItsProgress() {
        ViewerWindow w;
        w.form.gauge->setMaxValue(400);
        w.form.gauge->setProgress(100);
        QAccessibleInterface* gauge = accessibleOf(w.form.gauge);
        // 100 of a maximum of 400 reads as "25%" in the text, while the value interface below
        // keeps the raw 100 and 400 with a minimum of 0.
        QCOMPARE(gauge->text(QAccessible::Value), QString("25%"));
        QAccessibleValueInterface* value = gauge->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 100);
        QCOMPARE(value->maximumValue().toInt(), 400);
        QCOMPARE(value->minimumValue().toInt(), 0);
    }

    void theChartDescribesWhatItShowsNow() {
        ViewerWindow w;
        FileFolder files;
        // An empty chart still has a description: no points and ranges of 0 to 0.
        QCOMPARE(chartDescription(w), QString("TChart. Ukupno tacaka: 0. X: 0 do 0. Y: 0 do 0."));
        // Three readings, the last two in group 2, so the loaded description counts 3 points and,
        // as checked below, the filtered one counts 2 with X from 0 to 1.
        loadThroughDialog(w, files.writeRecords("log.dts", {reading(21.5, 40.0, 1, 38086, 0.0),
                                                            reading(22.0, 41.0, 2, 38086, 0.25),
                                                            reading(23.5, 43.0, 2, 38087, 0.75)}));
        const QString loaded = chartDescription(w);
        QVERIFY2(loaded.startsWith("log.dts. Ukupno tacaka: 3. Start: 09.04.2004 [00:00:00]. "
                                   "End: 10.04.2004 [18:00:00]. X: 0 do 2. Y: 0 do "),
                 qPrintable(loaded));

        // Filtered: the group's points and the title that names it.
        w.form.groupSelector->setText("002");
        w.form.filterGroup();
        QVERIFY2(
            chartDescription(w).startsWith("log.dts-002. Ukupno tacaka: 2. Start: 09.04.2004 "
                                           "[06:00:00]. End: 10.04.2004 [18:00:00]. X: 0 do 1."),
            qPrintable(chartDescription(w)));

        // Zoomed, then paged: the ranges shown now.
        const QString filtered = chartDescription(w);
        QTest::mouseClick(w.form.zoomInButton, Qt::LeftButton);
        // The bottom axis minimum after zooming, formatted with the chart's separators, must open
        // the X range of the new description.
        const chart::AxisMaps maps = w.form.chart->axisMaps();
        const QString zoomed = chartDescription(w);
        QVERIFY(zoomed != filtered);
        QVERIFY2(
            zoomed.contains(QString(" X: %1 do ")
                                .arg(QString::fromStdString(chart::formatValue(
                                    maps.bottom.values().minimum, w.form.chart->separators())))),
            qPrintable(zoomed));
        QTest::mouseClick(w.form.undoZoomButton, Qt::LeftButton);
        // Undoing the zoom gives back exactly the filtered description.
        QCOMPARE(chartDescription(w), filtered);
        // With one point per page only the first point is shown, so X runs from 0 to 0.
        w.form.chart->setMaxPointsPerPage(1);
        QVERIFY2(chartDescription(w).contains(" X: 0 do 0. "), qPrintable(chartDescription(w)));
    }

    // Screen readers learn of a change from a notice; they do not ask again unasked.
    void theChartNoticesEveryChangeOfWhatItShows() {
        ViewerWindow w;
        FileFolder files;
        int notices = 0;
        QObject::connect(w.form.chart, &chart::ChartWidget::descriptionChanged,
                         [&notices] { ++notices; });
        auto noticedAfter = [&](const std::function<void()>& change) {
            // A change while one is pending is noticed with the pending one.
            const bool painted = QTest::qWaitFor([&] { return !w.form.chart->repaintPending(); });
            // Reset after the wait, so notices of earlier changes are not counted for this one.
            notices = 0;
            change();
            return painted && notices > 0;
        };
        // Loading, filtering, zooming, undoing, paging and switching to 3D must each emit at least
        // one descriptionChanged.
        QVERIFY(noticedAfter([&] {
            loadThroughDialog(
                w, files.writeRecords("log.dts", {reading(21.5, 40.0, 1), reading(22.0, 41.0, 2)}));
        }));
        QVERIFY(noticedAfter([&] {
            w.form.groupSelector->setText("002");
            w.form.filterGroup();
        }));
        QVERIFY(noticedAfter([&] { QTest::mouseClick(w.form.zoomInButton, Qt::LeftButton); }));
        QVERIFY(noticedAfter([&] { QTest::mouseClick(w.form.undoZoomButton, Qt::LeftButton); }));
        QVERIFY(noticedAfter([&] { w.form.chart->setMaxPointsPerPage(10); }));
        QVERIFY(noticedAfter([&] { QTest::mouseClick(w.form.view3DBox, Qt::LeftButton); }));
    }
};

// Builds the application and runs each private slot in turn, with init before each.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
