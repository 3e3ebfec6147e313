#pragma once

#include <QString>
#include <exception>

namespace app {

// A failure that ends a handler without a message, as when the user calls
// something off that needs no explaining.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The message with a "." appended unless it is empty or its last character's code
// is at most that of "." (a period, blank, line break, quote, !, #, ..., -).
QString withClosingPeriod(const QString& message);

// The program file's name without its folder, cut before its first period, its first
// character kept and the rest in lower case: VIEWER.EXE gives Viewer.
QString applicationTitle(const QString& programFilePath);

// A text as a message or a dialog shows it: as plain text, never as markup, with
// each word longer than `longestWord` characters (a long path) and the whole beyond
// `longest` cut in the middle at an ellipsis, so that no box grows wider than the
// screen.
QString textForDisplay(const QString& text, int longestWord = 60, int longest = 800);

// Shows a failure's message in a modal message box captioned with the application
// title, with the critical icon and one OK button: as plain text, and shortened for
// display with the whole message under "Show Details..." where it had to be.
void showErrorMessage(const QString& message);

// The one place a failure that leaves a handler ends up: drops a SilentAbort,
// releases any mouse grab and shows every other failure's message.
void displayCurrentException() noexcept;

// Runs a handler so that no exception reaches the event loop, which does not
// support them.
template <typename Handler>
void runGuarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        displayCurrentException();
    }
}

// A member handler of an object, to be bound to an event, entered through runGuarded.
template <typename Object>
auto guarded(Object* object, void (Object::*handler)()) {
    return [object, handler] { runGuarded([&] { (object->*handler)(); }); };
}

}  // namespace app
