/*
 * Shows failures to the user. A message gets a closing period and is shortened word by word and
 * then as a whole before it appears in a modal critical box, titled after the program file.
 * displayCurrentException is the catch point runGuarded uses: it sorts the exception in flight
 * into no message, an out-of-memory message, the exception's own text or an unknown-failure
 * message.
 */
#include "app/ErrorDisplay.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <new>

namespace app {

QString withClosingPeriod(const QString& message) {
    // "Disk full" gets a period; "Done!" does not, as '!' comes before '.' in code, while every
    // letter and digit comes after it.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + QLatin1Char('.');
    }
    return message;
}

QString applicationTitle(const QString& programFilePath) {
    QString name = QFileInfo(programFilePath).fileName();
    const qsizetype period = name.indexOf(QLatin1Char('.'));
    if (period >= 0) {
        // The name is cut at the first period, so "my.tool.exe" gives "my".
        name.truncate(period);
    }
    if (name.size() > 1) {
        name = name.left(1) + name.mid(1).toLower();
    }
    return name;
}

QString textForDisplay(const QString& text, int longestWord, int longest) {
    auto cut = [](const QString& whole, int most) {
        if (whole.size() <= most) {
            return whole;
        }
        // With most at 11, a longer word keeps its first 5 characters, an ellipsis and its last 5,
        // 11 in all.
        const int head = (most - 1) / 2;
        return whole.left(head) + QChar(0x2026) + whole.right(most - 1 - head);
    };
    QString shortened;
    qsizetype wordStart = 0;
    // The loop runs one step past the end, so the last word is cut too; each blank is kept as it
    // was.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i].isSpace()) {
            shortened += cut(text.mid(wordStart, i - wordStart), longestWord);
            if (i < text.size()) {
                shortened += text[i];
            }
            wordStart = i + 1;
        }
    }
    // The whole is cut after the words are, so a text of many short words is still held to
    // longest.
    return cut(shortened, longest);
}

void showErrorMessage(const QString& message) {
    const QString whole = withClosingPeriod(message);
    const QString shown = textForDisplay(whole);
    QMessageBox box(QMessageBox::Critical,
                    applicationTitle(QCoreApplication::applicationFilePath()), shown,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // Details are added only when shortening changed the text, so a short message has no Show
    // Details button.
    if (shown != whole) {
        box.setDetailedText(whole);
    }
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void displayCurrentException() noexcept {
    try {
        if (QWidget* grabber = QWidget::mouseGrabber()) {
            // Released first, so the widget that holds the mouse does not keep it while the modal
            // box is open.
            grabber->releaseMouse();
        }
        try {
            // Rethrows the exception being handled; with none in flight this terminates the
            // program, so it may only be called from inside a catch handler, as runGuarded does.
            throw;
        } catch (const SilentAbort&) {
            return;
        } catch (const std::bad_alloc&) {
            showErrorMessage(QStringLiteral("Out of memory"));
        } catch (const std::exception& failure) {
            showErrorMessage(QString::fromUtf8(failure.what()));
        } catch (...) {
            showErrorMessage(QStringLiteral("Unknown failure"));
        }
    } catch (...) {
        // Showing the message failed too; there is nobody left to tell.
    }
}

}  // namespace app
