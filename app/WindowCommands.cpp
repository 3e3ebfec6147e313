// The commands beside the design's window: the chart's context menu and its
// shortcuts, copying and saving the chart, exporting the shown readings, reloading,
// the statistics, the limits and the excursions.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "app/ChartFiles.h"
#include "app/ChartMenu.h"
#include "app/ErrorDisplay.h"
#include "app/ExcursionCommands.h"
#include "app/GaugeShownDuringPass.h"
#include "app/MainWindow.h"
#include "app/ShownReadings.h"
#include "data/AtomicFileWriter.h"
#include "data/FileName.h"
#include "data/ReadingsCsv.h"
#include "ui/chart/ChartPictures.h"
#include "ui/controls/EscapeWatch.h"

namespace app {
namespace {

// A command of the window with its shortcut, entered through runGuarded.
QAction* command(TForm1* window, const char* name, const QString& text,
                 const QKeySequence& shortcut, void (TForm1::*handler)()) {
    // Parented to the window and added to it, so that with Qt::WindowShortcut the shortcut works
    // wherever the focus is in this window.
    auto* action = new QAction(text, window);
    // The object name lets the action be found by name.
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    // Triggering runs the handler through guarded, like the window's other events.
    QObject::connect(action, &QAction::triggered, window, guarded(window, handler));
    return action;
}

controls::SaveFileDialog* saveDialog(QWidget* window, const char* name, const QString& title,
                                     const QStringList& filters) {
    // Each dialog is parented to the window; its title and filters are set once here.
    auto* dialog = new controls::SaveFileDialog(window);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->Title = title;
    dialog->Filters = filters;
    return dialog;
}

std::string pathOf(const QString& name) {
    // File names become the local 8-bit bytes that loadFile and the data writers take.
    return QFile::encodeName(name).toStdString();
}

}  // namespace

void TForm1::createCommands() {
    using Keys = QKeySequence;
    copyChartAction = command(this, "CopyChartAction", QStringLiteral("&Copy chart"),
                              Keys(Qt::CTRL | Qt::Key_C), &TForm1::copyChart);
    saveChartAction = command(this, "SaveChartAction", QStringLiteral("&Save chart as\u2026"),
                              Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::saveChart);
    exportReadingsAction =
        command(this, "ExportReadingsAction", QStringLiteral("&Export shown readings\u2026"),
                Keys(Qt::CTRL | Qt::Key_E), &TForm1::exportReadings);
    reloadAction =
        command(this, "ReloadAction", QStringLiteral("&Reload"), Keys(Qt::Key_F5), &TForm1::reload);
    statisticsAction = command(this, "StatisticsAction", QStringLiteral("St&atistics"),
                               Keys(Qt::CTRL | Qt::Key_I), &TForm1::showStatistics);
    limitsAction = command(this, "LimitsAction", QStringLiteral("&Limits\u2026"),
                           Keys(Qt::CTRL | Qt::Key_L), &TForm1::editLimits);
    nextExcursionAction = command(this, "NextExcursionAction", QStringLiteral("&Next excursion"),
                                  Keys(Qt::CTRL | Qt::Key_Right), &TForm1::nextExcursion);
    previousExcursionAction =
        command(this, "PreviousExcursionAction", QStringLiteral("Pre&vious excursion"),
                Keys(Qt::CTRL | Qt::Key_Left), &TForm1::previousExcursion);
    timeAxisAction = command(this, "TimeAxisAction", QStringLiteral("&Time axis"),
                             Keys(Qt::CTRL | Qt::Key_T), &TForm1::switchTimeAxis);
    // The check mark starts from the kept setting, before any file is loaded.
    timeAxisAction->setCheckable(true);
    timeAxisAction->setChecked(document->settings().readTimeAxis());
    // The selector's text field keeps Ctrl+C and the arrows, but not Ctrl+E: exporting
    // a group just typed is what the user means there.
    groupSelector->yieldShortcut(exportReadingsAction->shortcut());
    // The statistics window and these actions must exist before bindCommands, which reads them and
    // the statistics window's export actions.
    statisticsWindow = new StatisticsWindow(*document, *chart, this);
    contextMenu = chartMenu(*this);
    saveChartDialog =
        saveDialog(this, "SaveChartDialog", QStringLiteral("Save chart as"), chartFileFilters());
    exportDialog =
        saveDialog(this, "ExportDialog", QStringLiteral("Export shown readings"),
                   {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")});
    limitsDialog = new LimitsDialog(this);
    // The commands that follow excursions, or change what is counted, work from the
    // statistics window too, where a user watches their effect.
    statisticsWindow->addActions(
        {nextExcursionAction, previousExcursionAction, limitsAction, reloadAction});
}

void TForm1::switchTimeAxis() {
    // The choice is written first but applied whether or not it could be kept; the message comes
    // after the change.
    const QString notKept = document->settings().writeTimeAxis(timeAxisAction->isChecked());
    applyTimeAxis();
    if (!notKept.isEmpty()) {
        showErrorMessage(notKept);
    }
}

void TForm1::applyTimeAxis() {
    // A null pointer takes the point times off the chart, either when the axis is unticked or
    // before a load; otherwise pointTimes may wait for the indexes.
    chart->setPointTimes(
        timeAxisAction->isChecked() && document->fileLoaded() ? document->pointTimes() : nullptr);
}

void TForm1::bindCommands() {
    // The keyboard's ways to the menu, from anywhere in the window.
    auto* menuKeys = new QAction(this);
    menuKeys->setObjectName(QStringLiteral("ContextMenuKeys"));
    // Both the Menu key and Shift+F10 open the menu.
    menuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    menuKeys->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKeys);
    connect(menuKeys, &QAction::triggered, this,
            [this] { runGuarded([this] { openContextMenu(chart->rect().center()); }); });
    // Commands with nothing to act on are disabled until a file is loaded.
    auto enable = [this] {
        for (QAction* action :
             {copyChartAction, saveChartAction, exportReadingsAction, reloadAction,
              statisticsAction, nextExcursionAction, previousExcursionAction,
              statisticsWindow->dayExport->action, statisticsWindow->excursionExport->action}) {
            // The statistics window's two export actions follow the same rule.
            action->setEnabled(document->fileLoaded());
        }
    };
    // This is connected before the applyTimeAxis connection, so Qt runs enable first on each
    // change.
    connect(document, &ViewerDocument::sequenceChanged, this, enable);
    connect(statisticsWindow, &StatisticsWindow::excursionChosen, this,
            [this](std::size_t start, std::size_t end) {
                runGuarded([&] { centreOnExcursion(*chart, start, end); });
            });
    connect(document, &ViewerDocument::sequenceChanged, this,
            [this] { runGuarded([this] { applyTimeAxis(); }); });
    // Runs once now, so the commands start disabled before any load.
    enable();
}

void TForm1::openContextMenu(QPoint chartPosition) {
    // The chart-local point is mapped to screen coordinates, as popup needs.
    contextMenu->popup(chart->mapToGlobal(chartPosition));
}

void TForm1::copyChart() {
    QGuiApplication::clipboard()->setImage(chart::screenPicture(*chart));
}

void TForm1::saveChart() {
    // The type chosen last time stays chosen.
    const QString extension = controls::SaveFileDialog::extensionOf(
        saveChartDialog->Filters.value(saveChartDialog->FilterIndex));
    // An extension such as "png" becomes ".png" on the suggested name.
    saveChartDialog->suggestPath(document->suggestedSavePath("." + extension.toStdString()));
    if (saveChartDialog->execute(this)) {
        saveChartTo(saveChartDialog->FileName, saveChartDialog->FilterIndex);
    }
}

void TForm1::saveChartTo(const QString& path, int chosenFilter) {
    // The suggested name without an extension becomes the picture's title.
    const QString title =
        QString::fromStdString(data::fileNamePart(document->suggestedSavePath("")));
    const QByteArray bytes = chartFileBytes(*chart, chartFormatFor(path, chosenFilter), title);
    data::AtomicFileWriter file(pathOf(path));
    file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // commit is reached only after all the bytes were written; a throw before it skips it.
    file.commit();
}

void TForm1::exportReadings() {
    exportDialog->suggestPath(document->suggestedSavePath(".csv"));
    // The CSV filter is chosen again on every export.
    exportDialog->FilterIndex = 0;
    if (exportDialog->execute(this)) {
        exportReadingsTo(pathOf(exportDialog->FileName));
    }
}

bool TForm1::exportReadingsTo(const std::string& path) {
    // The shown readings keep what they read alive, whatever events do meanwhile.
    const data::ShownReadings readings = shownReadings(document->sequence(), *chart);
    GaugeShownDuringPass progress(*gauge, static_cast<std::int32_t>(readings.count()));
    controls::EscapeWatch escape;
    // The callback advances the gauge and returns false once Escape has been pressed;
    // exportReadings drops the returned result.
    return data::saveReadingsCsv(readings, path, [&](std::size_t written) {
        progress.step(static_cast<std::int32_t>(written));
        return !escape.pressed();
    });
}

void TForm1::reload() {
    // Reloads from the stored byte path through the same loadFile that a new load uses.
    loadFile(document->measurements().LoadedFilePath);
}

void TForm1::showStatistics() {
    statisticsWindow->showBeside(*this);
}

void TForm1::editLimits() {
    // The dialog starts from the limits in force; only an accepted dialog sets new ones, which are
    // also kept for the next run.
    limitsDialog->setLimits(document->limits(data::Series::Temperature),
                            document->limits(data::Series::Humidity));
    if (limitsDialog->exec() == QDialog::Accepted) {
        document->setLimits({limitsDialog->temperatureLimits(), limitsDialog->humidityLimits()});
    }
}

void TForm1::nextExcursion() {
    // true searches forward and false backward; the statistics window tells the outcome.
    statisticsWindow->tell(moveToExcursion(*document, *chart, true), *this);
}

void TForm1::previousExcursion() {
    statisticsWindow->tell(moveToExcursion(*document, *chart, false), *this);
}

}  // namespace app
