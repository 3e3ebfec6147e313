#pragma once
// "Export days…" and "Export excursions…": a table of what the chart shows as a CSV
// file, beside "Export shown readings…", through the same kind of dialog and the
// same atomic writer.

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "app/ViewerDocument.h"
#include "data/ReadingSequence.h"
#include "ui/controls/SaveFileDialog.h"

namespace chart {
class ChartWidget;
}

namespace app {

class TableExport : public QObject {
    Q_OBJECT
public:
    struct Kind {
        QString name;        // "days": the dialog's title names it
        QString command;     // "Export &days…": the command, its letter marked
        QString objectName;  // "ExportDays": its action's and dialog's names begin so
        std::string suffix;  // "-days.csv": the suggested name's end
        QKeySequence shortcut;
        // Writes the table of the shown readings; throws IoError naming the file.
        std::function<void(ViewerDocument&, const data::ShownReadings&, const std::string& path)>
            write;
    };
    static Kind days();
    static Kind excursions();

    // The command's action and dialog belong to the window.
    TableExport(ViewerDocument& document, const chart::ChartWidget& chart, QWidget* window,
                Kind kind);

    QAction* action = nullptr;
    controls::SaveFileDialog* dialog = nullptr;

    // Asks where, then writes.
    void run();
    // Writes the table shown to a file; throws IoError naming it when that fails.
    void exportTo(const std::string& path);

private:
    ViewerDocument& document_;
    const chart::ChartWidget& chart_;
    QWidget* window_;
    Kind kind_;
};

}  // namespace app
