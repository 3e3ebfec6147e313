#include "app/DroppedFile.h"

#include <QByteArray>
#include <stdexcept>

namespace app {

std::string droppedFilePath(const QList<QUrl>& urls) {
    if (urls.size() > 1) {
        throw std::runtime_error("Only one file can be opened at a time");
    }
    if (urls.isEmpty() || !urls.front().isLocalFile() || urls.front().path().isEmpty()) {
        throw std::runtime_error("Only a file on this computer can be opened");
    }
    // The encoded path keeps the bytes of a name that is not UTF-8 as %XX escapes.
    const QByteArray encoded = urls.front().path(QUrl::FullyEncoded).toLatin1();
    return QByteArray::fromPercentEncoding(encoded).toStdString();
}

}  // namespace app
