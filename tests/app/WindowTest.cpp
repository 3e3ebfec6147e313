// The window as laid out: components, places, fonts, focus, resizing.
#include <QCheckBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QTest>

#include "ViewerFixture.h"
#include "app/ErrorDisplay.h"
#include "data/FileName.h"

using namespace testing_support;

// Every test but the last builds its own ViewerWindow, whose SettingsSandbox empties the settings
// file first, so no test sees another's saved switches or limits.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void componentsHaveTheirDesignNames() {
        ViewerWindow w;
        // The object names each widget must carry; findChild searches the whole tree below the
        // form.
        const char* names[] = {"Chart1",       "OpenDialog1",  "Panel1",      "Gauge1",
                               "BitBtn1",      "CheckBox1",    "CheckBox2",   "BitBtn2",
                               "Label1",       "Label2",       "Label3",      "PrinterSetupDialog1",
                               "Image1",       "Series1",      "Series2",     "ComboBox1",
                               "SpeedButton2", "SpeedButton1", "SpeedButton3"};
        for (const char* name : names) {
            QVERIFY2(w.form.findChild<QObject*>(name), name);
        }
        QCOMPARE(w.form.objectName(), QString("Form1"));
        QCOMPARE(w.form.temperatureSeries->parent(), static_cast<QObject*>(w.form.chart));
    }

    void panelControlsSitWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Places are relative to the panel, the parent the controls are looked up in.
        QTest::newRow("Load") << "BitBtn1" << QRect(16, 8, 81, 25);
        QTest::newRow("Print") << "BitBtn2" << QRect(16, 40, 81, 25);
        QTest::newRow("gauge") << "Gauge1" << QRect(112, 8, 201, 25);
        QTest::newRow("Zoom-") << "SpeedButton1" << QRect(160, 75, 65, 20);
        QTest::newRow("Normal") << "SpeedButton3" << QRect(232, 75, 65, 20);
        QTest::newRow("Zoom") << "SpeedButton2" << QRect(304, 75, 65, 20);
        QTest::newRow("selector") << "ComboBox1" << QRect(320, 8, 121, 21);
        QTest::newRow("logo") << "Image1" << QRect(385, 48, 185, 44);
        QTest::newRow("3D") << "CheckBox1" << QRect(448, 8, 65, 17);
        QTest::newRow("Points") << "CheckBox2" << QRect(520, 8, 49, 17);
    }
    void panelControlsSitWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        ViewerWindow w;
        auto* control = w.form.panel->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
    }

    void windowAtItsDesignedSize() {
        ViewerWindow w;
        QCOMPARE(w.form.windowTitle(),
                 QString("Prikaz grafika iz DTS fajlova - ver:1.4 - 09.04.2004."));
        // The chart takes the top 304 pixels and the panel the remaining 101: 304 + 101 = 405.
        QCOMPARE(w.form.size(), QSize(579, 405));
        QCOMPARE(w.form.chart->geometry(), QRect(0, 0, 579, 304));
        QCOMPARE(w.form.panel->geometry(), QRect(0, 304, 579, 101));
        QCOMPARE(w.form.countLabel->pos(), QPoint(112, 20));
        QCOMPARE(w.form.startLabel->pos(), QPoint(112, 36));
        QCOMPARE(w.form.endLabel->pos(), QPoint(112, 52));
    }

    void initialState() {
        ViewerWindow w;
        QVERIFY(!w.form.gauge->isVisible());
        // The gauge is hidden but already holds a progress of 20.
        QCOMPARE(w.form.gauge->range().Progress(), 20);
        QCOMPARE(w.form.countLabel->caption(), QString("Ukupno zapisa"));
        QCOMPARE(w.form.startLabel->caption(), QString("Start"));
        QCOMPARE(w.form.endLabel->caption(), QString("End"));
        QCOMPARE(w.form.groupSelector->Text(), QString("Prikazi sve zapise"));
        // The selector shows its text before any file has filled its list.
        QCOMPARE(w.form.groupSelector->count(), 0);
        QVERIFY(!w.form.view3DBox->isChecked());
        QVERIFY(!w.form.marksBox->isChecked());
        QCOMPARE(w.form.chart->model().titleLines(), std::vector<std::string>{"TChart"});
        QCOMPARE(w.form.temperatureSeries->count(), std::size_t(0));
    }

    void summaryLabelsAreFixedPitchAndSizeToTheirText() {
        ViewerWindow w;
        QVERIFY(QFontInfo(w.form.startLabel->font()).fixedPitch());
        const int before = w.form.startLabel->width();
        // A longer caption widens the label, so the label sizes itself to its text.
        w.form.startLabel->setCaption("Start: 09.04.2004 [12:00:00]");
        QVERIFY(w.form.startLabel->width() > before);
    }

    void resizingKeepsThePanelAndItsControls() {
        ViewerWindow w;
        // The panel keeps its 101 pixels at the bottom: 500 − 101 = 399 is its top, and the chart
        // takes everything above. QTRY waits for the layout to catch up.
        w.form.resize(300, 500);
        QTRY_COMPARE(w.form.panel->geometry(), QRect(0, 399, 300, 101));
        QCOMPARE(w.form.chart->geometry(), QRect(0, 0, 300, 399));
        QCOMPARE(w.form.groupSelector->geometry(), QRect(320, 8, 121, 21));  // cut off, not moved
        w.form.resize(579, 60);
        // At a height of 60 the panel's top is 60 − 101 = −41, and the chart shrinks to 0 rather
        // than a negative height.
        QTRY_COMPARE(w.form.panel->geometry(), QRect(0, -41, 579, 101));
        QCOMPARE(w.form.chart->height(), 0);
    }

    void focusStartsOnLoadAndTabCyclesInDesignOrder() {
        ViewerWindow w;
        // Load starts with focus. Tab then visits the two check boxes, Print and the selector, and
        // comes back to Load.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.form.loadButton));
        const QList<QWidget*> order = {w.form.view3DBox, w.form.marksBox, w.form.printButton,
                                       w.form.groupSelector, w.form.loadButton};
        for (QWidget* next : order) {
            w.press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The zoom buttons, the chart and the panel take no focus, so Tab never stops on them.
        for (QWidget* never :
             {static_cast<QWidget*>(w.form.zoomOutButton),
              static_cast<QWidget*>(w.form.zoomInButton),
              static_cast<QWidget*>(w.form.undoZoomButton), static_cast<QWidget*>(w.form.chart),
              static_cast<QWidget*>(w.form.panel)}) {
            QCOMPARE(never->focusPolicy(), Qt::NoFocus);
        }
    }

    void enterOnLoadOpensTheDialogInTheProgramsFolder() {
        ViewerWindow w;
        QString title, folder;
        QStringList filters;
        // The dialog's title, folder and filters are read while it is open, then it is rejected so
        // that no file loads.
        const auto dialog1 = whenModalShows<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            dialog->reject();
        });
        // Return on the focused Load button opens the dialog.
        w.press(Qt::Key_Return);
        QCOMPARE(title, QString("Ucitavanje datoteke"));
        const std::string program = QCoreApplication::applicationFilePath().toStdString();
        QCOMPARE(folder, QString::fromStdString(data::folderOf(program)));
        QCOMPARE(w.form.openDialog->InitialDir, folder);
        QCOMPARE(filters, QStringList({"Data fajlovi (*.dts) (*.dts)", "All files (*)"}));
    }

    void glyphsAndLogoAreTransparentWhereTheirCornerColourIs() {
        ViewerWindow w;
        for (QPushButton* button : {static_cast<QPushButton*>(w.form.loadButton),
                                    static_cast<QPushButton*>(w.form.printButton),
                                    static_cast<QPushButton*>(w.form.zoomOutButton),
                                    static_cast<QPushButton*>(w.form.zoomInButton)}) {
            const QImage glyph = button->icon().pixmap(16, 16).toImage();
            QCOMPARE(glyph.size(), QSize(16, 16));
            // The bottom left pixel of each glyph is transparent and its middle opaque.
            QCOMPARE(qAlpha(glyph.pixel(0, 15)), 0);
            QCOMPARE(qAlpha(glyph.pixel(7, 7)), 255);
        }
        // "Normal" is the one button without a glyph.
        QVERIFY(w.form.undoZoomButton->icon().isNull());
        const QImage logo = w.form.logo->pixmap().toImage();
        QCOMPARE(logo.size(), QSize(180, 42));
        QCOMPARE(qAlpha(logo.pixel(0, 41)), 0);
    }

    void applicationTitleComesFromTheProgramFile() {
        // The title is the program file's base name, here the test program's own.
        QCOMPARE(app::applicationTitle(QCoreApplication::applicationFilePath()),
                 QString("window_test"));
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
