/*
 * Turns a file dropped on a widget into a call that opens it. FileDropTarget makes the widget
 * accept drops and filters the widget's events: each drag entry is accepted, and on a drop,
 * droppedFilePath checks the URLs and turns them into a path for the open callback. A refused drop
 * or a failed open is shown by the error display.
 */
#include "app/DroppedFile.h"

#include <QByteArray>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <stdexcept>

#include "app/ErrorDisplay.h"

namespace app {

std::string droppedFilePath(const QList<QUrl>& urls) {
    // The count is checked first, so a mix of local and remote files gets the one-at-a-time
    // message.
    if (urls.size() > 1) {
        throw std::runtime_error("Only one file can be opened at a time");
    }
    // An empty list, a non-local URL or an empty path all give the same message.
    if (urls.isEmpty() || !urls.front().isLocalFile() || urls.front().path().isEmpty()) {
        throw std::runtime_error("Only a file on this computer can be opened");
    }
    // The encoded path keeps the bytes of a name that is not UTF-8 as %XX escapes.
    const QByteArray encoded = urls.front().path(QUrl::FullyEncoded).toLatin1();
    return QByteArray::fromPercentEncoding(encoded).toStdString();
}

FileDropTarget::FileDropTarget(QWidget* widget, std::function<void(const std::string&)> open)
    : QObject(widget), open_(std::move(open)) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        // Accepted without looking at the data, so even a drag that cannot be opened gets dropped
        // and its reason reported.
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        const QList<QUrl> urls = drop->mimeData()->urls();
        // runGuarded shows any failure from the path check or the open; returning true keeps the
        // widget's own handlers from also seeing the drop.
        runGuarded([&] { open_(droppedFilePath(urls)); });
        return true;
    }
    return false;
}

}  // namespace app
