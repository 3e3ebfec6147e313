// The window under a real X server (Xvfb), where Qt takes the X11 key bindings: a
// text field's Ctrl+E moves its cursor to the end of the line there, and nowhere
// else.
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "ViewerFixture.h"

using namespace testing_support;

class X11KeysTest : public QObject {
    Q_OBJECT

private slots:
    // A group number just typed into the selector and Ctrl+E: the export of that
    // group, not the field's end of line. The field keeps its own keys otherwise.
    void ctrlEExportsTheGroupJustTyped() {
        ViewerWindow w;
        FileFolder files;
        w.form.loadFile(files.writeRecords(
            QStringLiteral("hall.dts"),
            fixtures::hourlyReadings(
                42, [](std::size_t) { return 20.0; }, [](std::size_t) { return 50.0; },
                [](std::size_t i) { return 1 + i % 3; })));
        QLineEdit* field = w.form.groupSelector->lineEdit();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("002"));
        QCOMPARE(w.form.document->groupText(), std::string("002"));
        field->setCursorPosition(1);
        QString suggested;
        const auto dialog = whenModalShows<QFileDialog>([&](QFileDialog* d) {
            suggested = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            d->reject();
        });
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(suggested, QStringLiteral("hall-002.csv"));
        QCOMPARE(field->cursorPosition(), 1);
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(field->cursorPosition(), 2);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);  // the field's own
        QCOMPARE(field->selectedText(), QStringLiteral("002"));
    }
};

QTEST_MAIN(X11KeysTest)
#include "X11KeysTest.moc"
