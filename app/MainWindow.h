#pragma once
// The viewer's one window, Form1.
//
// TForm1 is a switchboard. Its constructor creates the components and binds their
// events; each handler is a few lines that hand the work to data/ (reading a file,
// the group filter, the CSV lines), to ui/ (the chart and the controls) and to the
// ViewerDocument, which holds what is shown (the file, the group, the limits) and
// answers for it apart from the window. Every handler is entered through
// runGuarded, so a failure ends up in the error display and the event loop goes on.
//
// Members and handlers are named by role; each widget keeps its own name as its
// objectName, which is what tests and assistive technology find it by:
//
//   member               objectName            handler           bound to
//   chart                Chart1
//   temperatureSeries    Series1
//   humiditySeries       Series2
//   panel                Panel1
//   loadButton           BitBtn1               load()            click
//   printButton          BitBtn2               print()           click
//   zoomOutButton        SpeedButton1          zoomOut()         click
//   zoomInButton         SpeedButton2          zoomIn()          click
//   undoZoomButton       SpeedButton3          undoZoom()        click
//   view3DBox            CheckBox1             switch3D()        click
//   marksBox             CheckBox2             switchMarks()     click
//   groupSelector        ComboBox1             filterGroup()     change
//   gauge                Gauge1
//   countLabel           Label1
//   startLabel           Label2
//   endLabel             Label3
//   logo                 Image1
//   openDialog           OpenDialog1           fileTypeChanged() file type changed
//   printerSetupDialog   PrinterSetupDialog1
//   (the window)         Form1                 windowActivated() activation
//                                              keyDown()         key pressed
//                                              openFile()        a file dropped
//
// Commands beside the design's window live in the chart's context menu, each with
// a shortcut that works anywhere in the window:
//
//   member               objectName            handler           shortcut
//   copyChartAction      CopyChartAction       copyChart()       Ctrl+C
//   saveChartAction      SaveChartAction       saveChart()       Ctrl+Shift+S
//   exportReadingsAction ExportReadingsAction  exportReadings()  Ctrl+E
//   (statisticsWindow's) ExportDaysAction      (TableExport)     Ctrl+Shift+E
//                        ExportExcursionsAction                  Ctrl+Shift+X
//   reloadAction         ReloadAction          reload()          F5
//   statisticsAction     StatisticsAction      showStatistics()  Ctrl+I
//   limitsAction         LimitsAction          editLimits()      Ctrl+L
//   nextExcursionAction  NextExcursionAction   nextExcursion()   Ctrl+Right
//   previousExcursionAction                    previousExcursion()
//                        PreviousExcursionAction                 Ctrl+Left
//   contextMenu          ContextMenu           openContextMenu() right click on the
//                                                                chart, Menu, Shift+F10
//                        (ChartMenu.h: the commands above, and the buttons and boxes
//                        of the window as entries that click them)
//   chartReader          (the pointer's reading over the chart, with the document's
//                        notes on the reading)
//   saveChartDialog      SaveChartDialog
//   exportDialog         ExportDialog
//   statisticsWindow     StatisticsWindow      (follows the document and the chart)
//   limitsDialog         LimitsDialog

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <string>

#include "app/LimitsDialog.h"
#include "app/PreparedLoad.h"
#include "app/StatisticsWindow.h"
#include "app/ViewerDocument.h"
#include "ui/chart/ChartReader.h"
#include "ui/chart/ChartWidget.h"
#include "ui/chart/LineSeries.h"
#include "ui/controls/AutoSizeLabel.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/KeyPreview.h"
#include "ui/controls/OpenFileDialog.h"
#include "ui/controls/PickListEdit.h"
#include "ui/controls/PrinterSetupDialog.h"
#include "ui/controls/SaveFileDialog.h"
#include "ui/controls/TransparentImage.h"

namespace app {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(LoadedMeasurements& measurements, QWidget* parent = nullptr);
    ~TForm1() override;

    ViewerDocument* document = nullptr;
    chart::ChartWidget* chart = nullptr;
    controls::OpenFileDialog* openDialog = nullptr;
    QFrame* panel = nullptr;
    controls::Gauge* gauge = nullptr;
    controls::BitmapButton* loadButton = nullptr;
    QCheckBox* view3DBox = nullptr;
    QCheckBox* marksBox = nullptr;
    controls::BitmapButton* printButton = nullptr;
    controls::AutoSizeLabel* countLabel = nullptr;
    controls::AutoSizeLabel* startLabel = nullptr;
    controls::AutoSizeLabel* endLabel = nullptr;
    controls::PrinterSetupDialog* printerSetupDialog = nullptr;
    controls::TransparentImage* logo = nullptr;
    chart::LineSeries* temperatureSeries = nullptr;
    chart::LineSeries* humiditySeries = nullptr;
    controls::PickListEdit* groupSelector = nullptr;
    controls::SpeedButton* zoomInButton = nullptr;
    controls::SpeedButton* zoomOutButton = nullptr;
    controls::SpeedButton* undoZoomButton = nullptr;

    QMenu* contextMenu = nullptr;
    QAction* copyChartAction = nullptr;
    QAction* saveChartAction = nullptr;
    QAction* exportReadingsAction = nullptr;
    QAction* reloadAction = nullptr;
    QAction* statisticsAction = nullptr;
    QAction* limitsAction = nullptr;
    QAction* nextExcursionAction = nullptr;
    QAction* previousExcursionAction = nullptr;
    QAction* timeAxisAction = nullptr;
    chart::ChartReader* chartReader = nullptr;
    controls::SaveFileDialog* saveChartDialog = nullptr;
    controls::SaveFileDialog* exportDialog = nullptr;
    StatisticsWindow* statisticsWindow = nullptr;
    LimitsDialog* limitsDialog = nullptr;

    void load();
    void switch3D();
    void keyDown(int& key, Qt::KeyboardModifiers modifiers);
    void print();
    void windowActivated();
    void switchMarks();
    void fileTypeChanged();
    void filterGroup();
    void zoomIn();
    void zoomOut();
    void undoZoom();

    // Puts the chart on the clipboard as the screen shows it.
    void copyChart();
    // Asks for a file name and saves the chart there as PNG, SVG or PDF.
    void saveChart();
    void saveChartTo(const QString& path, int chosenFilter);
    // Asks for a file name and writes the readings the chart shows there as CSV.
    void exportReadings();
    // The export itself: the gauge shows the share written and Esc calls it off,
    // leaving nothing behind. False when called off.
    bool exportReadingsTo(const std::string& path);
    // Reads the loaded file again, exactly as "Load" of it would.
    void reload();
    // Shows the statistics window, which from then on follows what the chart shows.
    void showStatistics();
    // Asks for the limits; new ones are drawn, kept for the next run and counted.
    void editLimits();
    // Scrolls the bottom axis, keeping its width, so that the next or previous
    // excursion's start is at its middle; at the last one says so in the statistics
    // window instead.
    void nextExcursion();
    void previousExcursion();
    // Switches the chart's bottom axis between the readings' times and their
    // numbers, as the "Time axis" item is checked; the choice is kept for the next
    // run.
    void switchTimeAxis();
    // Gives the chart the shown readings' times, or none, as the item says.
    void applyTimeAxis();
    // Opens the context menu at a place of the chart.
    void openContextMenu(QPoint chartPosition);

    // The part of "Load" after its dialog: reads the file and, only when all of it
    // was read and everything it needs is made, shows it. On failure, running out
    // of memory included, nothing changes. The path is taken byte for byte.
    void loadFile(const std::string& filePath);
    void loadFile(const QString& path);
    // Opens a file named on the command line or dropped on the window exactly as
    // "Load" opens the file chosen in its dialog, which then shows this file in its
    // name field as if it had been chosen there.
    void openFile(const std::string& filePath);

    // Called before each step of a load that takes memory; tests make it fail the
    // way running out of memory fails.
    std::function<void()> beforeLoadAllocation = [] {};

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createComponents();
    void createCommands();
    void bindEvents();
    void bindCommands();
    // Shows a load made ready by prepareLoad().
    void showLoad(PreparedLoad load);
};

}  // namespace app
