#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace controls {

// The dialog for choosing where to save a file: it starts with FileName suggested,
// offers the file types of Filters ("PNG image (*.png)"), gives a name typed without
// an extension that of the chosen type, and asks before replacing a file.
class SaveFileDialog : public QObject {
    Q_OBJECT
public:
    explicit SaveFileDialog(QObject* parent = nullptr);

    QString Title;
    QStringList Filters;
    int FilterIndex = 0;  // the chosen type, 0 for the first
    QString FileName;

    // Runs the dialog; true with FileName and FilterIndex set when the user
    // confirmed a name.
    bool execute(QWidget* parent);

    // The extension of a filter's first pattern, without its dot: "png".
    static QString extensionOf(const QString& filter);
};

}  // namespace controls
