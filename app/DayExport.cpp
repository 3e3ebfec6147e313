/*
 * Implements the "Export days…" command: a window-wide Ctrl+Shift+E action opens a save dialog,
 * and the chosen file receives a CSV with a row per day of the readings the chart currently shows.
 * The constructor sets up the action and the dialog on the window. run asks for the path, then
 * exportTo takes the shown range from the chart, gets that range's day rows and both limits from
 * the document, and writes them.
 */
#include "app/DayExport.h"

#include <QFile>

#include "app/ErrorDisplay.h"
#include "app/ShownReadings.h"
#include "data/DaysCsv.h"

namespace app {

DayExport::DayExport(ViewerDocument& document, const chart::ChartWidget& chart, QWidget* window)
    : QObject(window), document_(document), chart_(chart), window_(window) {
    action = new QAction(QStringLiteral("Export days\u2026"), window);
    action->setObjectName(QStringLiteral("ExportDaysAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    // Wrapped by guarded, so a failure in run or exportTo is shown by the error display instead of
    // reaching the event loop.
    connect(action, &QAction::triggered, window, guarded(this, &DayExport::run));
    dialog = new controls::SaveFileDialog(window);
    dialog->setObjectName(QStringLiteral("ExportDaysDialog"));
    dialog->Title = QStringLiteral("Export days");
    dialog->Filters = {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")};
}

void DayExport::run() {
    // The path is suggested afresh and the filter reset on every run, so an earlier choice of "All
    // files" does not carry over.
    dialog->suggestPath(document_.suggestedSavePath("-days.csv"));
    dialog->FilterIndex = 0;
    if (dialog->execute(window_)) {
        // encodeName turns the chosen name into the file system's local byte encoding before it
        // becomes a std::string.
        exportTo(QFile::encodeName(dialog->FileName).toStdString());
    }
}

void DayExport::exportTo(const std::string& path) {
    // The range is read from the chart at the moment of export, so zooming or scrolling first
    // changes which days are written.
    const data::ShownReadings shown = shownReadings(document_.sequence(), chart_);
    const std::vector<data::DayRow> days = document_.days(shown.first, shown.last);
    data::saveDaysCsv(
        days, shown.store(),
        {document_.limits(data::Series::Temperature), document_.limits(data::Series::Humidity)},
        path);
}

}  // namespace app
