#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace controls {

// The dialog for choosing where to save a file: it starts with FileName suggested,
// offers the file types of Filters ("PNG image (*.png)"), gives a name typed without
// an extension that of the chosen type, and asks before replacing a file. It says
// why when it cannot start in the suggested folder (a name the file system's
// encoding cannot show as text) and when a name is longer than the folder allows.
class SaveFileDialog : public QObject {
    Q_OBJECT
public:
    explicit SaveFileDialog(QObject* parent = nullptr);

    QString Title;
    QStringList Filters;
    int FilterIndex = 0;  // the chosen type, 0 for the first
    QString FileName;

    // Suggests a path given as the file system's bytes.
    void suggestPath(const std::string& path);

    // Runs the dialog; true with FileName and FilterIndex set when the user
    // confirmed a name.
    bool execute(QWidget* parent);

    // The extension of a filter's first pattern, without its dot: "png".
    static QString extensionOf(const QString& filter);

private:
    // Why the dialog cannot start in the suggested folder; empty when it can.
    QString folderProblem_;
};

}  // namespace controls
