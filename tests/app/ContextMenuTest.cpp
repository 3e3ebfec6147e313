// The chart's context menu and the commands' shortcuts through the real window: a
// right click opens the menu and a right drag scrolls; the keyboard opens it at the
// chart's centre; entries with nothing to act on are disabled; Reload reads the
// file again.
#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "ViewerFixture.h"

using namespace testing_support;
using fixtures::reading;

namespace {

std::vector<data::DtsRecord> readings(int count) {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(reading(20 + i % 7, 40 + i % 30, 1, 46083, i / 144.0));
    }
    return records;
}

struct MenuWindow : ViewerWindow {
    FileFolder files;
    QString path;
    explicit MenuWindow(bool loaded = true) {
        form.move(0, 0);  // so that the menu fits the screen where it is asked for
        path = files.writeRecords(QStringLiteral("log.dts"), readings(100));
        if (loaded) {
            form.loadFile(path);
        }
        QCoreApplication::processEvents();
    }
    QPoint plotCentre() const {
        const chart::PixelRect& plot = form.chart->chartGeometry().layout.plotArea;
        return QPoint((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
    }
    // Mouse events as the window system sends them, so that the platform's own
    // context menu event follows a right press.
    void right(QEvent::Type type, QPoint onChart) {
        const QPoint at = form.chart->mapTo(&form, onChart);
        if (type == QEvent::MouseButtonPress) {
            QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, at);
        } else if (type == QEvent::MouseButtonRelease) {
            QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, at);
        } else {
            QMouseEvent move(QEvent::MouseMove, at, form.mapToGlobal(at), Qt::NoButton,
                             Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(form.windowHandle(), &move);
        }
    }
    bool menuShown() const { return form.contextMenu->isVisible(); }
    void closeMenu() {
        form.contextMenu->hide();
        QCoreApplication::processEvents();
    }
    chart::ChartAxes axes() const { return form.chart->axes(); }
};

}  // namespace

class ContextMenuTest : public QObject {
    Q_OBJECT

private slots:
    // A right press and release within the drag distance open the menu where the
    // pointer is and scroll nothing; a longer drag scrolls as before and opens none.
    void aRightClickOpensTheMenuAndARightDragScrolls_data() {
        QTest::addColumn<int>("moveBy");
        QTest::addColumn<bool>("opens");
        const int slack = QApplication::startDragDistance();
        QTest::newRow("still") << 0 << true;
        QTest::newRow("within the drag distance") << slack - 1 << true;
        QTest::newRow("a drag") << slack << false;
        QTest::newRow("a long drag") << 60 << false;
    }
    void aRightClickOpensTheMenuAndARightDragScrolls() {
        QFETCH(int, moveBy);
        QFETCH(bool, opens);
        MenuWindow w;
        const QPoint from = w.plotCentre();
        const QPoint to = from + QPoint(moveBy, 0);
        const chart::AxisMaps maps = w.form.chart->axisMaps();
        const chart::ChartAxes before = w.axes();
        w.right(QEvent::MouseButtonPress, from);
        QVERIFY2(!w.menuShown(), "no menu at the press");
        w.right(QEvent::MouseMove, to);
        w.right(QEvent::MouseButtonRelease, to);
        QCOMPARE(w.menuShown(), opens);
        if (opens) {
            QCOMPARE(w.form.contextMenu->pos(), w.form.chart->mapToGlobal(from));
            QVERIFY(w.axes() == before);
            w.closeMenu();
        } else {
            // The values that lay under the press lie under the release.
            const chart::AxisRange range = w.form.chart->model().bottomRange();
            const double shift = maps.bottom.toValue(from.x()) - maps.bottom.toValue(to.x());
            QVERIFY(qAbs(range.minimum - (maps.bottom.values().minimum + shift)) < 1e-9);
        }
    }

    // The Menu key and Shift+F10 open the menu at the chart's centre, from any
    // control, the group selector's text included.
    void theKeyboardOpensTheMenuAtTheChartsCentre_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("inSelector");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << 0 << false;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Menu in the selector") << int(Qt::Key_Menu) << 0 << true;
        QTest::newRow("Shift+F10 in the selector")
            << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
    }
    void theKeyboardOpensTheMenuAtTheChartsCentre() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, inSelector);
        MenuWindow w;
        if (inSelector) {
            w.form.groupSelector->setFocus();
            QVERIFY(w.form.groupSelector->hasFocus());
        }
        w.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(w.menuShown());
        QCOMPARE(w.form.contextMenu->pos(),
                 w.form.chart->mapToGlobal(w.form.chart->rect().center()));
        w.closeMenu();
    }

    // Before a file is loaded every command but "Limits…" and "Time axis" (choices
    // for any file) is disabled, and each shows its shortcut; the entries that
    // stand for the window's buttons and boxes are enabled as those are. Every
    // entry has a letter of its own to choose it by.
    void entriesWithNothingToActOnAreDisabled() {
        MenuWindow w(false);
        const QList<QAction*> entries = w.form.contextMenu->actions();
        const QList<QAbstractButton*> controls{w.form.printButton,   w.form.zoomInButton,
                                               w.form.zoomOutButton, w.form.undoZoomButton,
                                               w.form.view3DBox,     w.form.marksBox};
        auto controlOf = [&](QAction* entry) -> QAbstractButton* {
            for (QAbstractButton* control : controls) {
                if (entry->objectName() == control->objectName() + "Entry") {
                    return control;
                }
            }
            return nullptr;
        };
        w.form.openContextMenu(w.form.chart->rect().center());
        QStringList shown;
        QString letters;
        for (QAction* entry : entries) {
            if (entry->isSeparator()) {
                continue;
            }
            QAbstractButton* control = controlOf(entry);
            QVERIFY2(entry->isEnabled() ==
                         (control != nullptr
                              ? control->isEnabled()
                              : entry == w.form.limitsAction || entry == w.form.timeAxisAction),
                     qPrintable(entry->text()));
            shown << entry->text() + " " + entry->shortcut().toString();
            const int marked = entry->text().indexOf('&');
            QVERIFY2(marked >= 0, qPrintable(entry->text()));
            letters += entry->text().at(marked + 1).toLower();
        }
        w.closeMenu();
        QCOMPARE(
            shown,
            QStringList({"&Copy chart Ctrl+C", "&Save chart as\u2026 Ctrl+Shift+S",
                         "&Export shown readings\u2026 Ctrl+E", "Export &days\u2026 Ctrl+Shift+E",
                         "Export e&xcursions\u2026 Ctrl+Shift+X", "Pr&int ", "&Reload F5", "&Zoom ",
                         "Zoom&- ", "Nor&mal ", "&3D prikaz ", "P&oints ", "&Time axis Ctrl+T",
                         "St&atistics Ctrl+I", "&Limits\u2026 Ctrl+L", "&Next excursion Ctrl+Right",
                         "Pre&vious excursion Ctrl+Left"}));
        for (const QChar letter : letters) {
            QVERIFY2(letters.count(letter) == 1, qPrintable(letters));
        }
        w.form.loadFile(w.path);
        w.form.openContextMenu(w.form.chart->rect().center());
        for (QAction* entry : entries) {
            QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
        }
        w.closeMenu();
    }

    // The entries for the window's buttons and boxes run what the controls run: a
    // zoom as the button's, a box ticked and its effect shown, and unticked again.
    void controlEntriesClickTheirControls() {
        MenuWindow w;
        MenuWindow byButton;
        auto entry = [&](MenuWindow& window, QAbstractButton* control) {
            for (QAction* action : window.form.contextMenu->actions()) {
                if (action->objectName() == control->objectName() + "Entry") {
                    return action;
                }
            }
            return static_cast<QAction*>(nullptr);
        };
        entry(w, w.form.zoomInButton)->trigger();
        byButton.form.zoomInButton->click();
        QVERIFY(w.axes() == byButton.axes());
        entry(w, w.form.zoomOutButton)->trigger();
        byButton.form.zoomOutButton->click();
        QVERIFY(w.axes() == byButton.axes());
        for (QAbstractButton* box : {static_cast<QAbstractButton*>(w.form.view3DBox),
                                     static_cast<QAbstractButton*>(w.form.marksBox)}) {
            QAction* boxEntry = entry(w, box);
            QVERIFY(boxEntry->isCheckable());
            boxEntry->trigger();
            QVERIFY(box->isChecked());
            if (box == w.form.view3DBox) {
                QVERIFY(w.form.chart->model().View3D());
            }
            w.form.openContextMenu(w.form.chart->rect().center());
            QVERIFY(boxEntry->isChecked());
            w.closeMenu();
            boxEntry->trigger();
            QVERIFY(!box->isChecked());
        }
        QVERIFY(!w.form.chart->model().View3D());
        // A control that cannot be used now makes its entry unusable too.
        w.form.printButton->setEnabled(false);
        w.form.openContextMenu(w.form.chart->rect().center());
        QVERIFY(!entry(w, w.form.printButton)->isEnabled());
        w.closeMenu();
        w.form.printButton->setEnabled(true);
    }

    // Ctrl+C copies the chart from anywhere but the group selector's text, which
    // copies its own selection.
    void ctrlCCopiesTheChartUnlessTheSelectorsTextHasFocus() {
        MenuWindow w;
        QGuiApplication::clipboard()->clear();
        w.press(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());

        QGuiApplication::clipboard()->clear();
        w.form.groupSelector->setText(QStringLiteral("001"));
        w.form.groupSelector->setFocus();
        w.form.groupSelector->findChild<QLineEdit*>()->selectAll();
        w.press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("001"));
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
    }

    // F5 reads the file again, as "Load" of it would: records the logger added
    // meanwhile show.
    void reloadReadsTheFileAgain() {
        MenuWindow w;
        QCOMPARE(w.measurements.MeasurementStore->RecordCount(), 100);
        w.files.writeRecords(QStringLiteral("log.dts"), readings(150));
        w.press(Qt::Key_F5);
        QCOMPARE(w.measurements.MeasurementStore->RecordCount(), 150);
        QCOMPARE(w.form.countLabel->caption(), QStringLiteral("Ukupno tacaka: 150"));
    }

    // The menu's entries run their commands.
    void theMenusEntriesRunTheirCommands() {
        MenuWindow w;
        bool asked = false;
        const auto dialog = whenModalShows<QFileDialog>([&](QFileDialog* d) {
            asked = d->windowTitle() == QLatin1String("Save chart as");
            d->reject();
        });
        w.form.openContextMenu(w.plotCentre());
        QTest::keyClick(w.form.contextMenu, Qt::Key_Down);
        QTest::keyClick(w.form.contextMenu, Qt::Key_Down);
        QTest::keyClick(w.form.contextMenu, Qt::Key_Return);
        QTRY_VERIFY(asked);
    }
};

QTEST_MAIN(ContextMenuTest)
#include "ContextMenuTest.moc"
