/*
 * Sets the window icon and keeps the painting threads; notify catches any exception escaping an
 * event's delivery, shows it, and reports the event handled.
 */
#include "app/ViewerApplication.h"

#include <QIcon>

#include "app/ErrorDisplay.h"
#include "app/PaintingThreads.h"

namespace app {

ViewerApplication::ViewerApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    keepPaintingThreads();
}

bool ViewerApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        displayCurrentException();
        return true;
    }
}

}  // namespace app
