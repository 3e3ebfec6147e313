/*
 * Defines the two table exports, days and excursions, and an object that owns one of them. The
 * object gives the window an action with a window-wide shortcut and a save dialog. Triggering the
 * action calls run through guarded. run suggests a path with the kind's suffix, resets the filter
 * to CSV and, if the dialog is accepted, writes the kind's table of the readings the chart shows
 * at that moment.
 */
#include "app/TableExport.h"

#include <QFile>

#include "app/ErrorDisplay.h"
#include "app/ShownReadings.h"
#include "data/DaysCsv.h"
#include "data/ExcursionsCsv.h"

namespace app {

TableExport::Kind TableExport::days() {
    return Kind{
        QStringLiteral("days"),
        QStringLiteral("Export &days\u2026"),
        QStringLiteral("ExportDays"),
        "-days.csv",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
        [](ViewerDocument& document, const data::ShownReadings& shown, const std::string& path) {
            // The days between the first and last shown readings are written with both series'
            // limits.
            data::saveDaysCsv(document.days(shown.first, shown.last), shown.store(),
                              {document.limits(data::Series::Temperature),
                               document.limits(data::Series::Humidity)},
                              path);
        }};
}

TableExport::Kind TableExport::excursions() {
    return Kind{
        QStringLiteral("excursions"),
        QStringLiteral("Export e&xcursions\u2026"),
        QStringLiteral("ExportExcursions"),
        "-excursions.csv",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X),
        [](ViewerDocument& document, const data::ShownReadings& shown, const std::string& path) {
            // The excursions are written with the sequence, unlike the days, which take the store.
            data::saveExcursionsCsv(document.excursionRows(shown.first, shown.last), shown.sequence,
                                    path);
        }};
}

TableExport::TableExport(ViewerDocument& document, const chart::ChartWidget& chart, QWidget* window,
                         Kind kind)
    : QObject(window), document_(document), chart_(chart), window_(window), kind_(std::move(kind)) {
    action = new QAction(kind_.command, window);
    action->setObjectName(kind_.objectName + QStringLiteral("Action"));
    action->setShortcut(kind_.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // The action is added to the window so that its shortcut fires while that window is active.
    window->addAction(action);
    connect(action, &QAction::triggered, window, guarded(this, &TableExport::run));
    dialog = new controls::SaveFileDialog(window);
    dialog->setObjectName(kind_.objectName + QStringLiteral("Dialog"));
    dialog->Title = QStringLiteral("Export %1").arg(kind_.name);
    dialog->Filters = {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")};
}

void TableExport::run() {
    dialog->suggestPath(document_.suggestedSavePath(kind_.suffix));
    // The filter goes back to CSV at each run, whatever was chosen last time.
    dialog->FilterIndex = 0;
    if (dialog->execute(window_)) {
        // QFile::encodeName gives the path in the file system's local encoding.
        exportTo(QFile::encodeName(dialog->FileName).toStdString());
    }
}

void TableExport::exportTo(const std::string& path) {
    // The shown range is read at the moment of writing, so the file matches the chart as it is
    // then.
    kind_.write(document_, shownReadings(document_.sequence(), chart_), path);
}

}  // namespace app
