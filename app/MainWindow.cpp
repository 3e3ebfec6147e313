#include "app/MainWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "app/DroppedFile.h"
#include "app/ErrorDisplay.h"
#include "app/LimitLines.h"
#include "app/LocaleTexts.h"
#include "app/ReadingNotes.h"
#include "app/TimeAxis.h"
#include "data/FileName.h"
#include "data/GroupText.h"

namespace app {
namespace {

// The numeric keypad's plus and minus change the points per page by this much.
constexpr int PointsPerPageStep = 10;

}  // namespace

TForm1::TForm1(LoadedMeasurements& measurements, QWidget* parent) : QWidget(parent) {
    document = new ViewerDocument(measurements, this);
    createComponents();
    createCommands();
    bindEvents();
    document->readKeptLimits();
}

TForm1::~TForm1() = default;

void TForm1::bindEvents() {
    connect(loadButton, &QPushButton::clicked, this, guarded(this, &TForm1::load));
    connect(printButton, &QPushButton::clicked, this, guarded(this, &TForm1::print));
    connect(zoomOutButton, &QPushButton::clicked, this, guarded(this, &TForm1::zoomOut));
    connect(zoomInButton, &QPushButton::clicked, this, guarded(this, &TForm1::zoomIn));
    connect(undoZoomButton, &QPushButton::clicked, this, guarded(this, &TForm1::undoZoom));
    connect(view3DBox, &QCheckBox::clicked, this, guarded(this, &TForm1::switch3D));
    connect(marksBox, &QCheckBox::clicked, this, guarded(this, &TForm1::switchMarks));
    connect(groupSelector, &controls::PickListEdit::textChangedByUser, this,
            guarded(this, &TForm1::filterGroup));
    connect(openDialog, &controls::OpenFileDialog::typeChanged, this,
            guarded(this, &TForm1::fileTypeChanged));
    connect(chart, &chart::ChartWidget::menuRequested, this,
            [this](QPoint at) { runGuarded([&] { openContextMenu(at); }); });
    new controls::KeyPreview(this, [this](int key, Qt::KeyboardModifiers modifiers) {
        runGuarded([&] { keyDown(key, modifiers); });
    });
    new FileDropTarget(this, [this](const std::string& path) { openFile(path); });
    chartReader->setMoreLines([this](std::size_t index) {
        QStringList lines =
            readingNotes(document->sequence(), index, document->limits(), chart->separators());
        const std::string timeNote = document->timeNoteAt(index);
        if (!timeNote.empty()) {
            lines.prepend(QString::fromStdString(timeNote));
        }
        return lines;
    });
    chart->setTimeLabel([separator = timeSeparatorOf(QLocale())](double seconds, bool withTime) {
        return timeAxisLabel(seconds, withTime, separator);
    });
    // Limits apply to the chart at once; what kept them from being kept is said.
    connect(document, &ViewerDocument::limitsChanged, this,
            [this] { showLimitLines(document->limits(), *temperatureSeries, *humiditySeries); });
    connect(document, &ViewerDocument::problem, this, &showErrorMessage, Qt::QueuedConnection);
    bindCommands();
}

bool TForm1::event(QEvent* event) {
    // Some window systems never activate a window nobody clicked (an X server with
    // no window manager, say); the first showing counts as activation there.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        runGuarded([this] { windowActivated(); });
    }
    return QWidget::event(event);
}

void TForm1::windowActivated() {
    const std::string program =
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    openDialog->InitialDir = QFile::decodeName(QByteArray::fromStdString(data::folderOf(program)));
}

void TForm1::load() {
    if (openDialog->execute(this)) {
        loadFile(openDialog->FileName);
    }
}

void TForm1::openFile(const std::string& filePath) {
    const QByteArray bytes = QByteArray::fromStdString(filePath);
    openDialog->FileName = QFileInfo(QFile::decodeName(bytes)).absoluteFilePath();
    loadFile(filePath);
}

void TForm1::loadFile(const QString& path) {
    loadFile(QFile::encodeName(path).toStdString());
}

void TForm1::loadFile(const std::string& filePath) {
    showLoad(readAndPrepare(filePath, *gauge, beforeLoadAllocation));
}

// The switch to a prepared load: moves alone, but for the list, which refuses
// entries it cannot take before it changes.
void TForm1::showLoad(PreparedLoad load) {
    // The list makes each entry's text when it shows it, from a byte per entry.
    const auto groups = load.groups;
    groupSelector->replaceEntries(static_cast<int>(groups->size()), [groups](int index) {
        return QString::fromStdString(data::GroupText((*groups)[index]));
    });
    chart->setTitleLines(std::move(load.titleLines));
    showCurves(std::move(load.curves), *temperatureSeries, *humiditySeries);
    countLabel->setCaption(load.count);
    startLabel->setCaption(load.start);
    endLabel->setCaption(load.end);
    document->showLoad(std::move(load.store), std::move(load.filePath));
}

// Bound to the file dialog's change of file type and deliberately empty: the window
// answers each event it binds through a handler of its own, and this one needs none.
void TForm1::fileTypeChanged() {}

void TForm1::filterGroup() {
    const std::string text = groupSelector->Text().toStdString();
    const LoadedMeasurements& loaded = document->measurements();
    PreparedGroup group =
        prepareGroup(loaded.MeasurementStore, loaded.LoadedFileName, text, *gauge);
    showCurves(std::move(group.curves), *temperatureSeries, *humiditySeries);
    if (!group.start.isEmpty()) {
        startLabel->setCaption(group.start);
        endLabel->setCaption(group.end);
    }
    chart->setTitleLines(std::move(group.titleLines));
    countLabel->setCaption(group.count);
    document->chooseGroup(group.chosen, text);
}

void TForm1::switch3D() {
    chart->setView3D(view3DBox->isChecked());
}

void TForm1::switchMarks() {
    temperatureSeries->setMarksStyle(chart::MarkStyle::Value);
    humiditySeries->setMarksStyle(chart::MarkStyle::Value);
    const bool ticked = marksBox->isChecked();
    temperatureSeries->setMarksVisible(ticked);
    humiditySeries->setMarksVisible(ticked);
}

// Only the key code counts; Shift, Ctrl and Alt do not, and the key goes on to the
// focused control.
void TForm1::keyDown(int& key, Qt::KeyboardModifiers) {
    if (key == controls::KeyCodeNumpadPlus) {
        chart->setMaxPointsPerPage(chart->MaxPointsPerPage() + PointsPerPageStep);
    }
    if (key == controls::KeyCodeNumpadMinus && chart->MaxPointsPerPage() >= PointsPerPageStep) {
        chart->setMaxPointsPerPage(chart->MaxPointsPerPage() - PointsPerPageStep);
    }
}

void TForm1::print() {
    if (!printerSetupDialog->execute(this) || chart->printing()) {
        return;
    }
    chart->print(printerSetupDialog->printer());
}

void TForm1::zoomIn() {
    chart->ZoomPercent(110);
}

void TForm1::zoomOut() {
    chart->ZoomPercent(90);
}

void TForm1::undoZoom() {
    chart->undoZoom();
}

}  // namespace app
