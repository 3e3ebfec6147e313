#pragma once
// Drives the modal dialogs and message boxes the window opens from inside a
// handler. A driver is made before the click that opens the dialog and acts as soon
// as a modal widget of the wanted kind is up. It belongs to the test that made it:
// its timer dies with it, so it can never act on a later test's dialog, and a modal
// that never showed while it lived fails that test. A modal of another kind that
// stays up for long is closed and fails the test too, and so does the modal it
// acted on when it is still up long after (a dialog that refused the answer), so
// nothing hangs: the test fails at once with a message.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

// Whether the modal a driver waits for must show, must not, or may.
enum class Expect { Shows, Never, Maybe };

template <typename Modal>
class [[nodiscard]] ModalDriver {
public:
    explicit ModalDriver(std::function<void(Modal*)> action, const char* file = __builtin_FILE(),
                         int line = __builtin_LINE(), Expect expect = Expect::Shows)
        : action_(std::move(action)), file_(file), line_(line), expect_(expect) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
        waited_.start();
    }
    ~ModalDriver() {
        timer_.stop();
        if (!acted_ && expect_ == Expect::Shows) {
            QTest::qFail("the modal dialog this test waited for never showed", file_, line_);
        }
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    bool acted() const { return acted_; }

private:
    void poll() {
        QWidget* up = QApplication::activeModalWidget();
        if (acted_) {
            // The answered modal must go; one that stays is closed, failing the test.
            if (up != nullptr && up == answered_ && waited_.elapsed() > StaysUpMs) {
                timer_.stop();
                QTest::qFail("the modal dialog stayed up after it was answered", file_, line_);
                closeModal(up);
            } else if (up != answered_) {
                timer_.stop();
            }
            return;
        }
        if (Modal* modal = qobject_cast<Modal*>(up)) {
            acted_ = true;
            answered_ = modal;
            waited_.restart();
            if (expect_ == Expect::Never) {
                QTest::qFail("a modal dialog showed that should not have", file_, line_);
            }
            action_(modal);
            return;
        }
        if (up && waited_.elapsed() > StaysUpMs) {
            // Someone else's modal, or one nobody answers: close it and fail.
            timer_.stop();
            QTest::qFail("another modal dialog showed instead", file_, line_);
            closeModal(up);
        }
    }

    static void closeModal(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->QDialog::reject();
        } else {
            modal->close();
        }
    }

    static constexpr qint64 StaysUpMs = 10'000;

    std::function<void(Modal*)> action_;
    const char* file_;
    int line_;
    Expect expect_;
    QTimer timer_;
    QElapsedTimer waited_;
    bool acted_ = false;
    QWidget* answered_ = nullptr;
};

template <typename Modal>
ModalDriver<Modal> whenModalShows(std::function<void(Modal*)> action,
                                  const char* file = __builtin_FILE(),
                                  int line = __builtin_LINE()) {
    return ModalDriver<Modal>(std::move(action), file, line);
}

// What an error box showed.
struct ShownMessage {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    Qt::TextFormat textFormat = Qt::AutoText;
    QString detailedText;
    int width = 0;
};

// Waits for the next message box, notes what it shows and closes it with its OK
// button. The box must show while the closer lives.
class MessageBoxCloser {
public:
    explicit MessageBoxCloser(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                              Expect expect = Expect::Shows)
        : driver_([this](QMessageBox* box) { note(box); }, file, line, expect) {}

    const ShownMessage& shown() const { return shown_; }

private:
    void note(QMessageBox* box) {
        shown_.shown = true;
        shown_.caption = box->windowTitle();
        shown_.text = box->text();
        shown_.icon = box->icon();
        shown_.buttonCount = static_cast<int>(box->buttons().size());
        shown_.textFormat = box->textFormat();
        shown_.detailedText = box->detailedText();
        shown_.width = box->width();
        box->button(QMessageBox::Ok)->click();
    }

    ShownMessage shown_;
    ModalDriver<QMessageBox> driver_;
};

// Fails the test when a message box shows while it lives (and closes the box).
class NoMessageBox : public MessageBoxCloser {
public:
    explicit NoMessageBox(const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : MessageBoxCloser(file, line, Expect::Never) {}
};

}  // namespace testing_support
