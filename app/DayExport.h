#pragma once
// "Export days…": the table per day of what the chart shows as a CSV file, beside
// "Export shown readings…", through the same kind of dialog and the same atomic
// writer.

#include <QAction>
#include <QObject>
#include <QWidget>
#include <string>

#include "app/ViewerDocument.h"
#include "ui/controls/SaveFileDialog.h"

namespace chart {
class ChartWidget;
}

namespace app {

class DayExport : public QObject {
    Q_OBJECT
public:
    // The command's action and dialog belong to the window.
    DayExport(ViewerDocument& document, const chart::ChartWidget& chart, QWidget* window);

    QAction* action = nullptr;
    controls::SaveFileDialog* dialog = nullptr;

    // Asks where, then writes.
    void run();
    // Writes the days shown to a file; throws IoError naming it when that fails.
    void exportTo(const std::string& path);

private:
    ViewerDocument& document_;
    const chart::ChartWidget& chart_;
    QWidget* window_;
};

}  // namespace app
