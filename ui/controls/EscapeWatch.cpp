/*
 * Filters application events while a watch exists, swallowing user input and noting Esc. pressed()
 * pumps the event loop at a limited rate, so waiting non-input events such as paints are still
 * handled during a long pass.
 */
#include "ui/controls/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace controls {
namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace

EscapeWatch::EscapeWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

EscapeWatch::~EscapeWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EscapeWatch::pressed() {
    // The first call always pumps, and later calls only once PollMs has passed: calls at 0, 10 and
    // 30 ms pump at 0 and 30.
    if (!polled_ || sincePoll_.elapsed() >= PollMs) {
        polled_ = true;
        QCoreApplication::processEvents();
        sincePoll_.start();
    }
    return escaped_;
}

bool EscapeWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type())) {
        return QObject::eventFilter(watched, event);
    }
    // Esc is recorded but, like all other input, still swallowed by returning true below.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escaped_ = true;
    }
    // Ignoring Close keeps the window from accepting it while the pass runs.
    if (event->type() == QEvent::Close) {
        event->ignore();
    }
    return true;
}

}  // namespace controls
