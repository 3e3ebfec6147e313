#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace controls {

// Lets a long pass that runs inside a handler keep the program drawn and be called
// off with Esc. While a watch lives, pressed() now and then handles the events that
// wait, swallowing the user's input to every window (clicks, keys, wheels, drops,
// shortcuts, closing a window) so that nothing else starts meanwhile, and says
// whether Esc has been pressed.
class EscapeWatch : public QObject {
    Q_OBJECT
public:
    EscapeWatch();
    ~EscapeWatch() override;
    EscapeWatch(const EscapeWatch&) = delete;
    EscapeWatch& operator=(const EscapeWatch&) = delete;

    // Handles waiting events at the first call and then at most every PollMs.
    bool pressed();
    static constexpr int PollMs = 25;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer sincePoll_;
    bool polled_ = false;
    bool escaped_ = false;
};

}  // namespace controls
