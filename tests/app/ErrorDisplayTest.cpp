/*
 * Checks how a failure becomes a message: withClosingPeriod adds a final period, applicationTitle
 * gives the caption, and runGuarded catches what a handler throws and shows it in a critical box.
 * MessageBoxCloser records the box and closes it, and NoMessageBox records one that must not
 * appear. Each is made before the runGuarded call it watches, because the box shows and closes
 * while runGuarded is still running. The _data slots feed rows to their test through QFETCH.
 */
#include "app/ErrorDisplay.h"

#include <QTest>
#include <stdexcept>

#include "ModalDriver.h"

using testing_support::MessageBoxCloser;
using testing_support::NoMessageBox;

namespace {

// Fails as a handler does half-way; the compiler cannot tell that it always throws.
void failIf(bool failing, const char* message) {
    if (failing) {
        throw std::runtime_error(message);
    }
}

}  // namespace

class ErrorDisplayTest : public QObject {
    Q_OBJECT
private slots:
    // The period is added after a letter, a digit, a slash or a non-ASCII letter. It is not added
    // after a period, bracket, blank, line break or minus, nor to an empty message.
    void periodRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 103"
                               << "I/O error 103.";
        QTest::newRow("period") << "Done."
                                << "Done.";
        QTest::newRow("bracket") << "Bad value (3)"
                                 << "Bad value (3)";
        QTest::newRow("blank") << "Ends in a blank "
                               << "Ends in a blank ";
        QTest::newRow("line break") << "Two\nlines\n"
                                    << "Two\nlines\n";
        QTest::newRow("minus") << "Range -"
                               << "Range -";
        QTest::newRow("slash") << "a/b"
                               << "a/b.";
        QTest::newRow("above 127")
            << QString::fromUtf8("Gre\u0161ka") << QString::fromUtf8("Gre\u0161ka.");
        QTest::newRow("empty") << ""
                               << "";
    }
    void periodRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(app::withClosingPeriod(message), shown);
    }

    // The title is the file's name cut at its first dot, so "dts.viewer.exe" gives "dts". A name
    // with capitals keeps only its first letter upper ("DTSViewer" gives "Dtsviewer"), and an
    // all-lower name stays as it is.
    void applicationTitleRule() {
        QCOMPARE(app::applicationTitle("C:/Tools/VIEWER.EXE"), QString("Viewer"));
        QCOMPARE(app::applicationTitle("/opt/dts.viewer.exe"), QString("dts"));
        QCOMPARE(app::applicationTitle("/usr/local/bin/dtsviewer"), QString("dtsviewer"));
        QCOMPARE(app::applicationTitle("/usr/bin/DTSViewer"), QString("Dtsviewer"));
    }

    void failureIsShownInACriticalBoxAndTheLoopGoesOn() {
        const MessageBoxCloser box;
        const testing_support::ShownMessage& shown = box.shown();
        const bool failing = QCoreApplication::arguments().size() > 0;  // always
        bool restOfHandlerRan = false;
        app::runGuarded([&] {
            failIf(failing, "File not found");
            restOfHandlerRan = true;
        });
        // The box was up and closed before runGuarded returned, and the rest of the
        // handler was skipped.
        QVERIFY(shown.shown);
        QVERIFY(!restOfHandlerRan);
        QCOMPARE(shown.text, QString("File not found."));
        // The caption comes from this test binary's own path, so it matches whatever runGuarded
        // derives at run time.
        QCOMPARE(shown.caption, app::applicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.buttonCount, 1);

        // The loop still runs events after the box is gone.
        bool later = false;
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
    }

    void silentAbortShowsNothing() {
        // A box would show inside runGuarded, before it returns.
        {
            // The scope ends NoMessageBox before MessageBoxCloser is made, so the two never watch
            // the same call. The second half shows that a silent abort leaves ordinary failures
            // still shown.
            const NoMessageBox none;
            app::runGuarded([] { throw app::SilentAbort(); });
            QVERIFY(!none.shown().shown);
        }
        const MessageBoxCloser box;
        app::runGuarded([] { throw std::runtime_error("x"); });
        QCOMPARE(box.shown().text, QString("x."));
    }

    // A message is text, never markup: a file named "<b>bold.csv" is named as it is.
    // A long one is cut in the middle so that the box keeps to the screen, the whole
    // of it under "Show Details...".
    void messagesArePlainTextAndKeepToTheScreen_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("markup")
            << QStringLiteral("Cannot save \"/tmp/<b>bold.csv\": Permission denied")
            << QStringLiteral("Cannot save \"/tmp/<b>bold.csv\": Permission denied.");
        // Of the 4005-character path, the box keeps "/tmp/" and 23 of the n's before the ellipsis
        // and the last 28 after it, with the rest of the message whole.
        const QString longName = QStringLiteral("/tmp/") + QString(4000, QLatin1Char('n'));
        QTest::newRow("a long path")
            << QStringLiteral("Cannot save \"%1\": File name too long").arg(longName)
            << QStringLiteral("Cannot save \"/tmp/%1\u2026%2\": File name too long.")
                   .arg(QString(23, QLatin1Char('n')), QString(28, QLatin1Char('n')));
    }
    void messagesArePlainTextAndKeepToTheScreen() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const MessageBoxCloser box;
        app::runGuarded([&] { throw std::runtime_error(message.toStdString()); });
        QCOMPARE(box.shown().text, shown);
        QCOMPARE(box.shown().textFormat, Qt::PlainText);
        // Details are empty when the text was not shortened. Otherwise they hold the full message
        // with its period.
        QCOMPARE(box.shown().detailedText, shown == app::withClosingPeriod(message)
                                               ? QString()
                                               : app::withClosingPeriod(message));
        // The width is in pixels, and 1000 is the test's bound for "keeps to the screen".
        QVERIFY2(box.shown().width < 1000, qPrintable(QString::number(box.shown().width)));
    }

    void outOfMemoryHasAMessage() {
        const MessageBoxCloser box;
        // bad_alloc carries no useful what() text, so runGuarded gives it a fixed message.
        app::runGuarded([] { throw std::bad_alloc(); });
        QCOMPARE(box.shown().text, QString("Out of memory."));
    }
};

QTEST_MAIN(ErrorDisplayTest)
#include "ErrorDisplayTest.moc"
