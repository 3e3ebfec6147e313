// The commands beside the design's window: the chart's context menu and its
// shortcuts, copying and saving the chart, exporting the shown readings, reloading.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "app/ChartFiles.h"
#include "app/ErrorDisplay.h"
#include "app/GaugeShownDuringPass.h"
#include "app/MainWindow.h"
#include "data/AtomicFileWriter.h"
#include "data/FileName.h"
#include "data/GroupFilter.h"
#include "ui/chart/ChartPictures.h"
#include "ui/chart/model/PointWindow.h"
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

std::string pathOf(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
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
    contextMenu = new QMenu(this);
    contextMenu->setObjectName(QStringLiteral("ContextMenu"));
    contextMenu->addActions({copyChartAction, saveChartAction, exportReadingsAction});
    contextMenu->addSeparator();
    contextMenu->addAction(reloadAction);
    contextMenu->addSeparator();
    contextMenu->addActions(
        {statisticsAction, limitsAction, nextExcursionAction, previousExcursionAction});
    // The keyboard's ways to the menu, from anywhere in the window.
    auto* menuKeys = new QAction(this);
    menuKeys->setObjectName(QStringLiteral("ContextMenuKeys"));
    menuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    menuKeys->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKeys);
    connect(menuKeys, &QAction::triggered, this,
            [this] { runGuarded([this] { openContextMenu(chart->rect().center()); }); });

    saveChartDialog = new controls::SaveFileDialog(this);
    saveChartDialog->setObjectName(QStringLiteral("SaveChartDialog"));
    saveChartDialog->Title = QStringLiteral("Save chart as");
    saveChartDialog->Filters = chartFileFilters();
    exportDialog = new controls::SaveFileDialog(this);
    exportDialog->setObjectName(QStringLiteral("ExportDialog"));
    exportDialog->Title = QStringLiteral("Export shown readings");
    exportDialog->Filters = {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")};
    limitsDialog = new LimitsDialog(this);
    loadLimits();
    enableCommands();
}

void TForm1::enableCommands() {
    const bool loaded = !measurements_.LoadedFilePath.empty();
    for (QAction* action : {copyChartAction, saveChartAction, exportReadingsAction, reloadAction,
                            statisticsAction, nextExcursionAction, previousExcursionAction}) {
        action->setEnabled(loaded);
    }
}

void TForm1::openContextMenu(QPoint chartPosition) {
    contextMenu->popup(chart->mapToGlobal(chartPosition));
}

std::string TForm1::suggestedSavePath(const char* extension) const {
    const bool groupChosen = chosenSlots_ && data::groupNamedBy(chosenGroupText_).has_value();
    return data::derivedFilePath(measurements_.LoadedFilePath,
                                 groupChosen ? chosenGroupText_ : std::string(), extension);
}

void TForm1::copyChart() {
    QGuiApplication::clipboard()->setImage(chart::screenPicture(*chart));
}

void TForm1::saveChart() {
    // The type chosen last time stays chosen.
    const QString extension = controls::SaveFileDialog::extensionOf(
        saveChartDialog->Filters.value(saveChartDialog->FilterIndex));
    saveChartDialog->FileName = nameOf(suggestedSavePath(("." + extension.toStdString()).c_str()));
    if (saveChartDialog->execute(this)) {
        saveChartTo(saveChartDialog->FileName, saveChartDialog->FilterIndex);
    }
}

void TForm1::saveChartTo(const QString& path, int chosenFilter) {
    const QString title = QString::fromStdString(data::fileNamePart(suggestedSavePath("")));
    const QByteArray bytes = chartFileBytes(*chart, chartFormatFor(path, chosenFilter), title);
    data::AtomicFileWriter file(pathOf(path));
    file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    file.commit();
}

void TForm1::exportReadings() {
    exportDialog->FileName = nameOf(suggestedSavePath(".csv"));
    exportDialog->FilterIndex = 0;
    if (exportDialog->execute(this)) {
        exportReadingsTo(pathOf(exportDialog->FileName));
    }
}

data::ShownReadings TForm1::shownReadings() const {
    const data::MeasurementStore& store = *measurements_.MeasurementStore;
    data::ShownReadings readings;
    readings.store = &store;
    readings.chosenSlots = chosenSlots_.get();
    const std::size_t count =
        chosenSlots_ ? chosenSlots_->size() : static_cast<std::size_t>(store.RecordCount());
    const chart::PointWindow shown = chart::pointsWithin(chart->model().bottomRange(), count);
    readings.first = shown.first;
    readings.last = shown.last;
    return readings;
}

bool TForm1::exportReadingsTo(const std::string& path) {
    // Kept alive here whatever happens to the window's own while events are handled.
    const auto store = measurements_.MeasurementStore;
    const auto chosen = chosenSlots_;
    const data::ShownReadings readings = shownReadings();
    GaugeShownDuringPass progress(*gauge, static_cast<std::int32_t>(readings.count()));
    controls::EscapeWatch escape;
    return data::saveReadingsCsv(readings, path, [&](std::size_t written) {
        progress.step(static_cast<std::int32_t>(written));
        return !escape.pressed();
    });
}

void TForm1::reload() {
    loadFile(measurements_.LoadedFilePath);
}

}  // namespace app
