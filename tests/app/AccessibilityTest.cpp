// What assistive technology learns of the window through Qt's accessibility
// interfaces: a name for every control, and a chart that says what it shows.
#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"

using namespace testing_support;
using fixtures::reading;

namespace {

QAccessibleInterface* accessibleOf(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface) {
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    }
    return interface;
}

QString chartDescription(ViewerWindow& w) {
    return accessibleOf(w.form.Chart1)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void everyControlHasAName() {
        ViewerWindow w;
        const app::TForm1& f = w.form;
        const std::vector<std::tuple<QWidget*, QString, QAccessible::Role>> controls = {
            {f.BitBtn1, "Load", QAccessible::Button},
            {f.BitBtn2, "Print", QAccessible::Button},
            {f.SpeedButton2, "Zoom", QAccessible::Button},
            {f.SpeedButton1, "Zoom-", QAccessible::Button},
            {f.SpeedButton3, "Normal", QAccessible::Button},
            {f.CheckBox1, "3D prikaz", QAccessible::CheckBox},
            {f.CheckBox2, "Points", QAccessible::CheckBox},
            {f.ComboBox1, "Grupa", QAccessible::ComboBox},
            {f.Gauge1, "Napredak", QAccessible::ProgressBar},
            {f.Image1, "Logo", QAccessible::Graphic},
            {f.Label1, "Ukupno zapisa", QAccessible::StaticText},
            {f.Label2, "Start", QAccessible::StaticText},
            {f.Label3, "End", QAccessible::StaticText},
            {f.Chart1, "Grafik", QAccessible::Chart},
        };
        QCOMPARE(accessibleOf(f.ComboBox1)->text(QAccessible::Value), f.ComboBox1->Text());
        // Screen readers read the selector's text field as a control of its own.
        QAccessibleInterface* field = accessibleOf(f.ComboBox1->lineEdit());
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), QString("Grupa"));
        QCOMPARE(field->text(QAccessible::Value), f.ComboBox1->Text());
        for (const auto& [widget, name, role] : controls) {
            QAccessibleInterface* interface = accessibleOf(widget);
            QCOMPARE(interface->text(QAccessible::Name), name);
            QCOMPARE(interface->role(), role);
        }
        // Every control on the panel has a name, shown or not.
        for (QWidget* widget :
             f.Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!accessibleOf(widget)->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
        }
    }

    void theGaugeTellsItsProgress() {
        ViewerWindow w;
        w.form.Gauge1->setMaxValue(400);
        w.form.Gauge1->setProgress(100);
        QAccessibleInterface* gauge = accessibleOf(w.form.Gauge1);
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
        QCOMPARE(chartDescription(w), QString("TChart. Ukupno tacaka: 0. X: 0 do 0. Y: 0 do 0."));
        loadThroughDialog(w, files.writeRecords("log.dts", {reading(21.5, 40.0, 1, 38086, 0.0),
                                                            reading(22.0, 41.0, 2, 38086, 0.25),
                                                            reading(23.5, 43.0, 2, 38087, 0.75)}));
        const QString loaded = chartDescription(w);
        QVERIFY2(loaded.startsWith("log.dts. Ukupno tacaka: 3. Start: 09.04.2004 [00:00:00]. "
                                   "End: 10.04.2004 [18:00:00]. X: 0 do 2. Y: 0 do "),
                 qPrintable(loaded));

        // Filtered: the group's points and the title that names it.
        w.form.ComboBox1->setText("002");
        w.form.ComboBox1Change();
        QVERIFY2(
            chartDescription(w).startsWith("log.dts-002. Ukupno tacaka: 2. Start: 09.04.2004 "
                                           "[06:00:00]. End: 10.04.2004 [18:00:00]. X: 0 do 1."),
            qPrintable(chartDescription(w)));

        // Zoomed, then paged: the ranges shown now.
        const QString filtered = chartDescription(w);
        QTest::mouseClick(w.form.SpeedButton2, Qt::LeftButton);
        const chart::AxisMaps maps = w.form.Chart1->axisMaps();
        const QString zoomed = chartDescription(w);
        QVERIFY(zoomed != filtered);
        QVERIFY2(
            zoomed.contains(QString(" X: %1 do ")
                                .arg(QString::fromStdString(chart::formatValue(
                                    maps.bottom.values().minimum, w.form.Chart1->separators())))),
            qPrintable(zoomed));
        QTest::mouseClick(w.form.SpeedButton3, Qt::LeftButton);
        QCOMPARE(chartDescription(w), filtered);
        w.form.Chart1->setMaxPointsPerPage(1);
        QVERIFY2(chartDescription(w).contains(" X: 0 do 0. "), qPrintable(chartDescription(w)));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
