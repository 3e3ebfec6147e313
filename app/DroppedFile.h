#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>
#include <string>

class QWidget;

namespace app {

// The file a drop on the window names, as the bytes of its local path (a name that
// is not valid UTF-8 comes through unchanged). Anything but exactly one local file
// fails with a message for the error display, and then nothing is opened.
std::string droppedFilePath(const QList<QUrl>& urls);

// Opens the file dropped on a widget. Every drop is taken, so that one that cannot
// be opened says why in the error display.
class FileDropTarget : public QObject {
public:
    FileDropTarget(QWidget* widget, std::function<void(const std::string& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const std::string&)> open_;
};

}  // namespace app
