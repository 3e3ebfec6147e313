#pragma once
// A window of its own beside the main one that gives the statistics of what the
// chart shows: its scope in words, remarks on what the figures cover, then a table of
// quantities by series. It follows the document (loads, groups, limits) and the
// chart (zoom, scroll, paging), brought up to date once a change is complete. Its
// title names the file, the group, the shown range and the limits. A second page
// gives the table per day of the same readings, a third their excursions (a
// double-click on one centres the chart on it). Every text can be selected; "Copy"
// puts the page shown as tab-separated lines on the clipboard, dates as a
// spreadsheet reads them. Screen readers hear each value with the quantity and
// series it belongs to.

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "app/DayTableModel.h"
#include "app/ExcursionTableModel.h"
#include "app/StatisticsTexts.h"
#include "app/TableExport.h"
#include "app/ViewerDocument.h"

namespace chart {
class ChartWidget;
}

namespace app {

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(ViewerDocument& document, const chart::ChartWidget& chart, QWidget* parent);

    // Describes what the chart shows now.
    void refresh();
    const StatisticsTable& table() const { return table_; }
    // Puts the whole on the clipboard.
    void copy();
    // A line under the table, for what a command could not do; empty to take it away.
    void setNotice(const QString& text);
    // Shows the notice; one that is not empty shows the window too, beside the main
    // window, where the user sees it.
    void tell(const QString& notice, const QWidget& mainWindow);
    // Shows it and brings it to the front; placed beside the main window when it was
    // not shown.
    void showBeside(const QWidget& mainWindow);
    // Moves it beside the main window where its screen has room: right of it, else
    // left, else below, else above, else at the screen's edge farthest from it.
    void placeBeside(const QWidget& mainWindow);

    QLabel* scopeLabel = nullptr;
    QLabel* remarksLabel = nullptr;
    QLabel* noticeLabel = nullptr;
    QPushButton* copyButton = nullptr;
    enum Page { SummaryPage, DaysPage, ExcursionsPage };
    QTabWidget* pages = nullptr;
    QTableView* daysView = nullptr;
    QTableView* excursionsView = nullptr;
    TableExport* dayExport = nullptr;
    TableExport* excursionExport = nullptr;

signals:
    // An excursion double-clicked: from the reading at `start` to the one at `end`
    // (positions of the document's sequence).
    void excursionChosen(std::size_t start, std::size_t end);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* selectableLabel(const QString& objectName);
    QWidget* summaryPage();
    // A page of a table and its export's button.
    QWidget* tablePage(QTableView*& view, QAbstractItemModel& model, const QString& name,
                       const TableExport& exporter);
    // Brings the days, or the excursions, up to date when their page is shown.
    void refreshDays(const data::ShownReadings& shown);
    void refreshExcursions(const data::ShownReadings& shown);
    // Columns as wide as their headings and first rows, measured once: measuring
    // again at each change would cost more than the table itself.
    static void sizeOnce(QTableView& view, bool& sized);
    // The lines that name the file, the group and the shown range.
    QStringList copyHeading(const StatisticsStyle& style) const;
    // The table's rows, each a name and a field per series.
    void addRows(const StatisticsTable& table);
    void scheduleRefresh();
    QString titleText() const;

    ViewerDocument& document_;
    const chart::ChartWidget& chart_;
    QGridLayout* grid_ = nullptr;
    QTimer refreshTimer_;
    data::ShownFigures figures_;
    StatisticsTable table_;
    DayTableModel days_;
    bool daysSized_ = false;
    ExcursionTableModel excursions_;
    bool excursionsSized_ = false;
    // Each row's name, temperature and humidity; the same rows for every table.
    std::vector<std::array<QLabel*, 3>> rows_;
};

}  // namespace app
