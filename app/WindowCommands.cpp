// The commands beside the design's window: the chart's context menu and its
// shortcuts, copying and saving the chart, exporting the shown readings, reloading,
// the statistics, the limits and the excursions.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "app/ChartFiles.h"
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

QAction* command(QWidget* window, const char* name, const QString& text,
                 const QKeySequence& shortcut) {
    auto* action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

controls::SaveFileDialog* saveDialog(QWidget* window, const char* name, const QString& title,
                                     const QStringList& filters) {
    auto* dialog = new controls::SaveFileDialog(window);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->Title = title;
    dialog->Filters = filters;
    return dialog;
}

std::string pathOf(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

}  // namespace

void TForm1::createCommands() {
    copyChartAction = command(this, "CopyChartAction", QStringLiteral("Copy chart"),
                              QKeySequence(Qt::CTRL | Qt::Key_C));
    saveChartAction = command(this, "SaveChartAction", QStringLiteral("Save chart as\u2026"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    exportReadingsAction =
        command(this, "ExportReadingsAction", QStringLiteral("Export shown readings\u2026"),
                QKeySequence(Qt::CTRL | Qt::Key_E));
    reloadAction =
        command(this, "ReloadAction", QStringLiteral("Reload"), QKeySequence(Qt::Key_F5));
    statisticsAction = command(this, "StatisticsAction", QStringLiteral("Statistics"),
                               QKeySequence(Qt::CTRL | Qt::Key_I));
    limitsAction = command(this, "LimitsAction", QStringLiteral("Limits\u2026"),
                           QKeySequence(Qt::CTRL | Qt::Key_L));
    nextExcursionAction = command(this, "NextExcursionAction", QStringLiteral("Next excursion"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Right));
    previousExcursionAction =
        command(this, "PreviousExcursionAction", QStringLiteral("Previous excursion"),
                QKeySequence(Qt::CTRL | Qt::Key_Left));
    // The selector's text field keeps Ctrl+C and the arrows, but not Ctrl+E: exporting
    // a group just typed is what the user means there.
    groupSelector->yieldShortcut(exportReadingsAction->shortcut());
    contextMenu = new QMenu(this);
    contextMenu->setObjectName(QStringLiteral("ContextMenu"));
    contextMenu->addActions({copyChartAction, saveChartAction, exportReadingsAction});
    contextMenu->addSeparator();
    contextMenu->addAction(reloadAction);
    contextMenu->addSeparator();
    contextMenu->addActions(
        {statisticsAction, limitsAction, nextExcursionAction, previousExcursionAction});
    // The keyboard's ways to the menu, from anywhere in the window.
    auto* menuKeys = command(this, "ContextMenuKeys", QString(), QKeySequence(Qt::Key_Menu));
    menuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKeys, &QAction::triggered, this,
            [this] { runGuarded([this] { openContextMenu(chart->rect().center()); }); });
    saveChartDialog =
        saveDialog(this, "SaveChartDialog", QStringLiteral("Save chart as"), chartFileFilters());
    exportDialog =
        saveDialog(this, "ExportDialog", QStringLiteral("Export shown readings"),
                   {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")});
    limitsDialog = new LimitsDialog(this);
    statisticsWindow = new StatisticsWindow(*document, *chart, this);
    // The commands that follow excursions, or change what is counted, work from the
    // statistics window too, where a user watches their effect.
    statisticsWindow->addActions(
        {nextExcursionAction, previousExcursionAction, limitsAction, reloadAction});

    const QList<QAction*> needAFile = {
        copyChartAction,  saveChartAction,     exportReadingsAction,   reloadAction,
        statisticsAction, nextExcursionAction, previousExcursionAction};
    auto enable = [this, needAFile] {
        for (QAction* action : needAFile) {
            action->setEnabled(document->fileLoaded());
        }
    };
    connect(document, &ViewerDocument::sequenceChanged, this, enable);
    enable();
    connect(copyChartAction, &QAction::triggered, this, guarded(this, &TForm1::copyChart));
    connect(saveChartAction, &QAction::triggered, this, guarded(this, &TForm1::saveChart));
    connect(exportReadingsAction, &QAction::triggered, this,
            guarded(this, &TForm1::exportReadings));
    connect(reloadAction, &QAction::triggered, this, guarded(this, &TForm1::reload));
    connect(statisticsAction, &QAction::triggered, this, guarded(this, &TForm1::showStatistics));
    connect(limitsAction, &QAction::triggered, this, guarded(this, &TForm1::editLimits));
    connect(nextExcursionAction, &QAction::triggered, this, guarded(this, &TForm1::nextExcursion));
    connect(previousExcursionAction, &QAction::triggered, this,
            guarded(this, &TForm1::previousExcursion));
}

void TForm1::openContextMenu(QPoint chartPosition) {
    contextMenu->popup(chart->mapToGlobal(chartPosition));
}

void TForm1::copyChart() {
    QGuiApplication::clipboard()->setImage(chart::screenPicture(*chart));
}

void TForm1::saveChart() {
    // The type chosen last time stays chosen.
    const QString extension = controls::SaveFileDialog::extensionOf(
        saveChartDialog->Filters.value(saveChartDialog->FilterIndex));
    saveChartDialog->suggestPath(document->suggestedSavePath("." + extension.toStdString()));
    if (saveChartDialog->execute(this)) {
        saveChartTo(saveChartDialog->FileName, saveChartDialog->FilterIndex);
    }
}

void TForm1::saveChartTo(const QString& path, int chosenFilter) {
    const QString title =
        QString::fromStdString(data::fileNamePart(document->suggestedSavePath("")));
    const QByteArray bytes = chartFileBytes(*chart, chartFormatFor(path, chosenFilter), title);
    data::AtomicFileWriter file(pathOf(path));
    file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    file.commit();
}

void TForm1::exportReadings() {
    exportDialog->suggestPath(document->suggestedSavePath(".csv"));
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
    return data::saveReadingsCsv(readings, path, [&](std::size_t written) {
        progress.step(static_cast<std::int32_t>(written));
        return !escape.pressed();
    });
}

void TForm1::reload() {
    loadFile(document->measurements().LoadedFilePath);
}

void TForm1::showStatistics() {
    if (!statisticsWindow->isVisible()) {
        statisticsWindow->placeBeside(*this);
    }
    statisticsWindow->show();
    statisticsWindow->raise();
    statisticsWindow->activateWindow();
}

void TForm1::editLimits() {
    limitsDialog->setLimits(document->limits(data::Series::Temperature),
                            document->limits(data::Series::Humidity));
    if (limitsDialog->exec() == QDialog::Accepted) {
        document->setLimits({limitsDialog->temperatureLimits(), limitsDialog->humidityLimits()});
    }
}

void TForm1::nextExcursion() {
    showExcursionNotice(moveToExcursion(*document, *chart, true));
}

void TForm1::previousExcursion() {
    showExcursionNotice(moveToExcursion(*document, *chart, false));
}

void TForm1::showExcursionNotice(const QString& notice) {
    if (!notice.isEmpty()) {
        showStatistics();
    }
    statisticsWindow->setNotice(notice);
}

}  // namespace app
