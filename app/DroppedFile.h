#pragma once

#include <QList>
#include <QUrl>
#include <string>

namespace app {

// The file a drop on the window names, as the bytes of its local path (a name that
// is not valid UTF-8 comes through unchanged). Anything but exactly one local file
// fails with a message for the error display, and then nothing is opened.
std::string droppedFilePath(const QList<QUrl>& urls);

}  // namespace app
