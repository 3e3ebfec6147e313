/*
 * Tests controls::PickListEdit, an editable field with a pick list. It is driven by simulated
 * keys, mouse clicks and clipboard shortcuts inside a small window, and every textChangedByUser
 * signal is recorded. The recorded texts show which actions count as a user change. Each
 * keystroke, arrow pick, mouse pick, paste and cut signals once, while setText and replaceEntries
 * stay silent and keep the shown text. Further cases cover duplicate entries, a million generated
 * entries and a list that refuses to grow past its limit.
 */
#include "ui/controls/PickListEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

using controls::PickListEdit;

// The field next to another control, so that the focus can leave it.
struct FieldInWindow {
    // Declared first, so it exists before the two children that take it as their parent, and is
    // destroyed last, deleting them.
    QWidget window;
    PickListEdit* field = new PickListEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QStringList textsSeen;

    FieldInWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        // Records the text at each signal, so a test compares the whole sequence of user changes.
        QObject::connect(field, &PickListEdit::textChangedByUser,
                         [this] { textsSeen << field->Text(); });
        // Shown and focused so key clicks reach the field and the focus can later move to other.
        window.show();
        field->setFocus();
    }
};

class PickListEditTest : public QObject {
    Q_OBJECT
private slots:
    void typingSignalsOncePerKeystroke() {
        FieldInWindow w;
        // Text set from code emits nothing, so the record starts empty.
        w.field->setText(QString());
        QTest::keyClicks(w.field, "12");
        QCOMPARE(w.textsSeen, QStringList({"1", "12"}));
        QTest::keyClick(w.field, Qt::Key_Backspace);
        // Backspace signals too, with the shortened text.
        QCOMPARE(w.textsSeen, QStringList({"1", "12", "1"}));
    }

    void listChangesKeepTheTextAndStayQuiet() {
        FieldInWindow w;
        w.field->setText("Prikazi sve zapise");
        w.field->replaceEntries({"001", "003"});
        QCOMPARE(w.field->Text(), QString("Prikazi sve zapise"));
        QCOMPARE(w.field->count(), 2);
        w.field->setText("003");
        // The count-and-generator form with zero entries empties the list, and the text "003",
        // which had been an entry, stays.
        w.field->replaceEntries(0, {});
        QCOMPARE(w.field->Text(), QString("003"));
        QCOMPARE(w.field->count(), 0);
        // None of the setText or replaceEntries calls above emitted textChangedByUser.
        QVERIFY(w.textsSeen.isEmpty());
    }

    void arrowKeysPickEntries() {
        FieldInWindow w;
        w.field->setText("x");
        // Duplicates are kept: from "x", which is no entry, three Down presses step through all
        // three rows and signal "001" twice.
        w.field->replaceEntries({"001", "003", "001"});
        QTest::keyClick(w.field, Qt::Key_Down);
        QTest::keyClick(w.field, Qt::Key_Down);
        QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(w.textsSeen, QStringList({"001", "003", "001"}));
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(w.textsSeen.last(), QString("003"));
    }

    void mousePickFromTheOpenList() {
        FieldInWindow w;
        w.field->replaceEntries({"001", "003"});
        w.field->showPopup();
        QAbstractItemView* list = w.field->view();
        // QTRY_VERIFY keeps the event loop running until the popup is shown.
        QTRY_VERIFY(list->isVisible());
        const QRect row = list->visualRect(list->model()->index(1, 0));
        // Clicking the centre of the second row picks "003", which is signalled once.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(w.field->Text(), QString("003"));
        QCOMPARE(w.textsSeen, QStringList({"003"}));
    }

    void finishingAnEditThatMatchesAnEntryIsNoPick() {
        FieldInWindow w;
        w.field->setText(QString());
        w.field->replaceEntries({"001", "003"});
        QTest::keyClicks(w.field, "003");
        // Return and moving the focus away add no signal and no entry.
        QTest::keyClick(w.field, Qt::Key_Return);
        w.other->setFocus();
        QCOMPARE(w.textsSeen, QStringList({"0", "00", "003"}));
        QCOMPARE(w.field->count(), 2);  // Enter adds nothing to the list
    }

    void pastingAndCuttingSignalOnce() {
        FieldInWindow w;
        w.field->setText("Prikazi sve zapise");
        QApplication::clipboard()->setText("007");
        w.field->lineEdit()->selectAll();
        // With all the text selected, paste replaces it with a single signal rather than one for
        // deleting and one for inserting.
        QTest::keyClick(w.field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.textsSeen, QStringList({"007"}));
        w.field->lineEdit()->selectAll();
        QTest::keyClick(w.field, Qt::Key_X, Qt::ControlModifier);
        // Cutting everything signals once, with the empty text.
        QCOMPARE(w.textsSeen, QStringList({"007", ""}));
    }

    // A million entries made on demand: the list keeps their order, opens with eight
    // rows, and picks and types as a short list does.
    void aMillionEntriesPickAndKeepTheirOrder() {
        FieldInWindow w;
        w.field->setText("x");
        const int entries = 1'000'000;
        // Each entry is its index modulo 256, padded to three digits: index 257 gives "001", and
        // 999999 = 256 × 3906 + 63 gives "063".
        w.field->replaceEntries(entries, [](int index) {
            return QString("%1").arg(index % 256, 3, 10, QLatin1Char('0'));
        });
        QCOMPARE(w.field->count(), entries);
        QCOMPARE(w.field->Text(), QString("x"));
        QCOMPARE(w.field->itemText(0), QString("000"));
        QCOMPARE(w.field->itemText(257), QString("001"));
        QCOMPARE(w.field->itemText(entries - 1), QString("063"));
        QTest::keyClick(w.field, Qt::Key_Down);
        QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(w.textsSeen, QStringList({"000", "001"}));
        w.field->showPopup();
        QAbstractItemView* list = w.field->view();
        QTRY_VERIFY(list->isVisible());
        // The open list's height divided by one row's height gives eight visible rows.
        QCOMPARE(list->height() / list->visualRect(list->model()->index(0, 0)).height(), 8);
        const QRect row = list->visualRect(list->model()->index(3, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(w.field->Text(), QString("003"));
        w.field->lineEdit()->selectAll();
        // Typing over the selection signals "2" and then "25", and the million entries stay in
        // place.
        QTest::keyClicks(w.field, "25");
        QCOMPARE(w.textsSeen, QStringList({"000", "001", "003", "2", "25"}));
        QCOMPARE(w.field->count(), entries);
    }

    void aFullListRefusesMoreEntries() {
        FieldInWindow w;
        // With a limit of two, a replacement with three entries throws, and the single earlier
        // entry remains.
        w.field->setMaxCount(2);
        w.field->replaceEntries({"001"});
        try {
            w.field->replaceEntries({"001", "002", "003"});
            QFAIL("accepted");
        } catch (const std::runtime_error& failure) {
            QCOMPARE(QString(failure.what()), QString("Unable to insert a line"));
        }
        QCOMPARE(w.field->count(), 1);
    }
};

QTEST_MAIN(PickListEditTest)
#include "PickListEditTest.moc"
