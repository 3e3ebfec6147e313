/*
 * Runs the viewer's single window: it builds the controls and sends each button, check box, list,
 * dialog, key and drop event through runGuarded. A load first counts whole records and checks
 * memory for them, then reads under the progress gauge. Next, prepareLoad makes every text, curve
 * and shared store. Only then does showLoad change anything visible. The loaded store and file
 * name go into the shared LoadedMeasurements, which the group list's handler reads back to filter
 * the records and redraw the curves and labels.
 */
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>

#include "app/DroppedFile.h"
#include "app/ErrorDisplay.h"
#include "app/LocaleTexts.h"
#include "app/RecordPlot.h"
#include "data/CommaText.h"
#include "data/DtsFileSource.h"
#include "data/DtsLoader.h"
#include "data/FileName.h"
#include "data/GroupFilter.h"
#include "data/GroupText.h"
#include "data/MemoryBudget.h"

namespace app {
namespace {

// The numeric keypad's plus and minus change the points per page by this much.
constexpr int PointsPerPageStep = 10;

// Shows the gauge over a pass of `total` steps and hides it again however the pass
// ends.
class GaugeShownDuringPass {
public:
    GaugeShownDuringPass(controls::Gauge& gauge, std::int32_t total) : gauge_(gauge) {
        gauge_.setMaxValue(total);
        gauge_.setMinValue(0);
        gauge_.show();
    }
    ~GaugeShownDuringPass() { gauge_.hide(); }
    GaugeShownDuringPass(const GaugeShownDuringPass&) = delete;
    GaugeShownDuringPass& operator=(const GaugeShownDuringPass&) = delete;

    void step(std::int32_t progress) { gauge_.setProgress(progress); }

private:
    controls::Gauge& gauge_;
};

}  // namespace

TForm1::TForm1(LoadedMeasurements& measurements, QWidget* parent)
    : QWidget(parent), measurements_(measurements) {
    createComponents();
    bindEvents();
}

template <typename Handler>
auto TForm1::guarded(Handler handler) {
    // The returned lambda takes no arguments, so Qt drops the clicked signal's bool; the handler
    // is called inside runGuarded, so a throw from it does not escape the slot.
    return [this, handler] { runGuarded([&] { (this->*handler)(); }); };
}

void TForm1::bindEvents() {
    connect(BitBtn1, &QPushButton::clicked, this, guarded(&TForm1::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(&TForm1::BitBtn2Click));
    connect(SpeedButton1, &QPushButton::clicked, this, guarded(&TForm1::SpeedButton1Click));
    connect(SpeedButton2, &QPushButton::clicked, this, guarded(&TForm1::SpeedButton2Click));
    connect(SpeedButton3, &QPushButton::clicked, this, guarded(&TForm1::SpeedButton3Click));
    connect(CheckBox1, &QCheckBox::clicked, this, guarded(&TForm1::CheckBox1Click));
    connect(CheckBox2, &QCheckBox::clicked, this, guarded(&TForm1::CheckBox2Click));
    connect(ComboBox1, &controls::PickListEdit::textChangedByUser, this,
            guarded(&TForm1::ComboBox1Change));
    connect(OpenDialog1, &controls::OpenFileDialog::TypeChange, this,
            guarded(&TForm1::OpenDialog1TypeChange));
    // FormKeyDown takes the key by reference, so any change it made would reach only this lambda's
    // copy.
    new controls::KeyPreview(this, [this](int key, Qt::KeyboardModifiers modifiers) {
        runGuarded([&] { FormKeyDown(key, modifiers); });
    });
}

bool TForm1::event(QEvent* event) {
    // Some window systems never activate a window nobody clicked (an X server with
    // no window manager, say); the first showing counts as activation there.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        // Runs on every activation and every show, so FormActivate runs many times; it only resets
        // the dialog's starting folder.
        runGuarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

void TForm1::FormActivate() {
    const std::string program =
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    // The program's path goes to bytes for folderOf and back to a QString for the dialog.
    OpenDialog1->InitialDir = QFile::decodeName(QByteArray::fromStdString(data::folderOf(program)));
}

void TForm1::BitBtn1Click() {
    if (OpenDialog1->Execute(this)) {
        loadFile(OpenDialog1->FileName);
    }
}

void TForm1::openFile(const std::string& filePath) {
    const QByteArray bytes = QByteArray::fromStdString(filePath);
    // The dialog shows the absolute form of the name, while the load reads the path exactly as
    // given.
    OpenDialog1->FileName = QFileInfo(QFile::decodeName(bytes)).absoluteFilePath();
    loadFile(filePath);
}

void TForm1::FormDragDrop(const QList<QUrl>& urls) {
    // A throw from droppedFilePath or from the load ends up in the runGuarded of dropEvent.
    openFile(droppedFilePath(urls));
}

// Every drop is taken, so that one that cannot be opened says why.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    // The drop is accepted before opening, so the drag source sees it taken even when opening then
    // fails.
    event->acceptProposedAction();
    const QList<QUrl> urls = event->mimeData()->urls();
    runGuarded([&] { FormDragDrop(urls); });
}

// Everything a completed load shows, made before the first visible change.
struct TForm1::PreparedLoad {
    std::string fileName;
    SharedStore store;
    std::shared_ptr<const std::vector<std::uint8_t>> groups;
    std::vector<std::string> titleLines;
    CurvePoints curves;
    QString count, start, end;
};

void TForm1::loadFile(const QString& path) {
    // encodeName gives the file-name bytes that the byte overload opens.
    loadFile(QFile::encodeName(path).toStdString());
}

void TForm1::loadFile(const std::string& filePath) {
    const std::string timeSeparator = timeSeparatorOf(QLocale());
    data::DtsFileSource source(filePath);
    // Only whole records are counted; that one count sizes the memory check, the gauge's range and
    // the read.
    const std::int32_t records = data::wholeRecordCount(source);
    // A file that cannot fit is refused before anything is allocated for it.
    data::requireMemoryForRecords(static_cast<std::uint64_t>(records));
    data::LoadedFile file;
    {
        // The gauge is scoped to the read alone, so it is hidden before preparing starts, or at
        // once if the read throws.
        GaugeShownDuringPass gauge(*Gauge1, records);
        // The hook runs before the read allocates; a throw here leaves the window as it was.
        BeforeLoadAllocation();
        file = data::readDtsRecords(source, records,
                                    [&gauge](std::int32_t read) { gauge.step(read); });
    }
    // The separator is read once before loading, so every label of one load uses the same one.
    showLoad(prepareLoad(std::move(file), filePath, timeSeparator));
}

TForm1::PreparedLoad TForm1::prepareLoad(data::LoadedFile file, const std::string& filePath,
                                         const std::string& timeSeparator) {
    PreparedLoad load;
    // Each hook call comes before a step that allocates. Since nothing visible changes until
    // showLoad, a throw at any of them leaves the window and LoadedMeasurements untouched.
    BeforeLoadAllocation();
    load.fileName = data::fileNamePart(filePath);
    load.titleLines = data::commaTextLines(load.fileName);
    BeforeLoadAllocation();
    // The group bytes move into a shared vector, whose pointer the list's text function later
    // holds.
    load.groups = std::make_shared<const std::vector<std::uint8_t>>(std::move(file.groupChanges));
    load.store = std::make_shared<const data::MeasurementStore>(std::move(file.store));
    BeforeLoadAllocation();
    load.curves = pointsOfAllRecords(load.store, timeSeparator);
    BeforeLoadAllocation();
    load.count = recordCountText(load.store->RecordCount());
    load.start = loadStartText(*load.store, timeSeparator);
    load.end = loadEndText(*load.store, timeSeparator);
    return load;
}

// The switch to a prepared load: moves alone, but for the list, which refuses
// entries it cannot take before it changes.
void TForm1::showLoad(PreparedLoad load) {
    // The list makes each entry's text when it shows it, from a byte per entry.
    const auto groups = load.groups;
    // Capturing the shared pointer keeps the bytes alive for as long as the list keeps the
    // function.
    ComboBox1->replaceEntries(static_cast<int>(groups->size()), [groups](int index) {
        return QString::fromStdString(data::GroupText((*groups)[index]));
    });
    measurements_.LoadedFileName = std::move(load.fileName);
    measurements_.MeasurementStore = std::move(load.store);
    Chart1->setTitleLines(std::move(load.titleLines));
    showCurves(std::move(load.curves), *Series1, *Series2);
    Label1->setCaption(load.count);
    Label2->setCaption(load.start);
    Label3->setCaption(load.end);
}

void TForm1::OpenDialog1TypeChange() {}

void TForm1::ComboBox1Change() {
    const std::string text = ComboBox1->Text().toStdString();
    const std::string timeSeparator = timeSeparatorOf(QLocale());
    // The store is dereferenced here, so this handler needs a completed load first.
    const data::MeasurementStore& store = *measurements_.MeasurementStore;
    GaugeShownDuringPass gauge(*Gauge1, store.RecordCount());
    // The matching slots are shared so that the curves made from them can keep them.
    const auto chosen = std::make_shared<const std::vector<std::int32_t>>(
        data::slotsOfGroup(store, text, [&gauge](std::int32_t slot) { gauge.step(slot); }));
    const std::vector<std::int32_t>& matches = *chosen;
    showCurves(pointsOfSlots(measurements_.MeasurementStore, chosen, timeSeparator), *Series1,
               *Series2);
    // With no match the start and end labels keep their previous texts, while the count shows 0.
    if (!matches.empty()) {
        Label2->setCaption(filterStartText(store, matches.front(), timeSeparator));
        Label3->setCaption(filterEndText(store, matches.back(), timeSeparator));
    }
    // For the file "log.dts" and the text "012", the title is made from "log.dts-012".
    Chart1->setTitleLines(data::commaTextLines(measurements_.LoadedFileName + "-" + text));
    Label1->setCaption(recordCountText(static_cast<std::int32_t>(matches.size())));
}

void TForm1::CheckBox1Click() {
    Chart1->setView3D(CheckBox1->isChecked());
}

void TForm1::CheckBox2Click() {
    // The mark style is set on every click, before the marks' visibility follows the box.
    Series1->setMarksStyle(chart::MarkStyle::Value);
    Series2->setMarksStyle(chart::MarkStyle::Value);
    const bool ticked = CheckBox2->isChecked();
    Series1->setMarksVisible(ticked);
    Series2->setMarksVisible(ticked);
}

// Only the key code counts; Shift, Ctrl and Alt do not, and the key goes on to the
// focused control.
void TForm1::FormKeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key == controls::KeyCodeNumpadPlus) {
        Chart1->setMaxPointsPerPage(Chart1->MaxPointsPerPage() + PointsPerPageStep);
    }
    // Minus applies only at 10 or more, so the limit never goes below 0: 15 becomes 5, and 5 stays
    // 5. Plus has no upper bound here.
    if (Key == controls::KeyCodeNumpadMinus && Chart1->MaxPointsPerPage() >= PointsPerPageStep) {
        Chart1->setMaxPointsPerPage(Chart1->MaxPointsPerPage() - PointsPerPageStep);
    }
}

void TForm1::BitBtn2Click() {
    // Nothing is printed when the dialog is cancelled or a print is still running.
    if (!PrinterSetupDialog1->Execute(this) || Chart1->Printing()) {
        return;
    }
    Chart1->Print(PrinterSetupDialog1->printer());
}

void TForm1::SpeedButton2Click() {
    Chart1->ZoomPercent(110);
}

void TForm1::SpeedButton1Click() {
    Chart1->ZoomPercent(90);
}

void TForm1::SpeedButton3Click() {
    Chart1->UndoZoom();
}

}  // namespace app
