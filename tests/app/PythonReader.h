#pragma once
// Files the viewer writes, read back by a real program: a Python script (with pandas,
// as a user would read a CSV file) run on a file, its output taken line by line.

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing_support {

// Debian's Python, which python3-pandas installs into, before any other on the path.
inline QString debianPython() {
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian : QStringLiteral("python3");
}

struct PythonOutput {
    QString error;  // empty when the script ran and ended well
    QStringList lines;
};

inline PythonOutput runPython(const char* script, const QString& path) {
    PythonOutput out;
    QProcess python;
    python.start(debianPython(), {QStringLiteral("-c"), QLatin1String(script), path});
    if (!python.waitForFinished(120'000) || python.exitCode() != 0) {
        out.error = QString::fromUtf8(python.readAllStandardError());
        if (out.error.isEmpty()) {
            out.error = QStringLiteral("python3 did not end well");
        }
        return out;
    }
    out.lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return out;
}

}  // namespace testing_support
