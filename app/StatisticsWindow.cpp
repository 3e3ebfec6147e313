/*
 * Builds the statistics window: a tab widget with a summary page (scope, remarks, a note on
 * weights and a grid of labels by row and series) and two table pages (days and excursions), each
 * with a button that triggers its TableExport action. Signals from the document and the chart, and
 * tab switches, only start a zero-interval single-shot timer, and only while the window is
 * visible. The timer's timeout calls refresh through runGuarded, so the many signals of one zoom
 * or drag lead to a single refresh. refresh computes the figures for the shown readings, fills
 * only the table page that is current, rewrites the summary labels and sets the title. copy writes
 * the current page as tab-separated lines.
 */
#include "app/StatisticsWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <new>
#include <stdexcept>

#include "app/ErrorDisplay.h"
#include "app/LocaleTexts.h"
#include "app/SeriesTexts.h"
#include "app/ShownReadings.h"
#include "ui/chart/ChartWidget.h"

namespace app {
namespace {

// A number and the unit or bracket after it are never split by a line break: "5
// days 8 h" wraps between figures only.
QString withFiguresWhole(QString text) {
    static const QRegularExpression numberThenSpace(QStringLiteral("(\\d) "));
    return text.replace(numberThenSpace, QStringLiteral("\\1\u00a0"));
}

QString groupWords(const ViewerDocument& document) {
    return app::groupWords(document.groupChosen(), document.groupText());
}

}  // namespace

StatisticsWindow::StatisticsWindow(ViewerDocument& document, const chart::ChartWidget& chart,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), chart_(chart) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QStringLiteral("Statistics"));
    auto* layout = new QVBoxLayout(this);
    // The exports' dialogs belong to the main window, from whose menu they run too.
    QWidget* exportsWindow = parent != nullptr ? parent : this;
    // The exports are made before the pages because tablePage reads each exporter's action for its
    // button's text and connects the button to that action.
    dayExport = new TableExport(document_, chart_, exportsWindow, TableExport::days());
    excursionExport = new TableExport(document_, chart_, exportsWindow, TableExport::excursions());
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("StatisticsPages"));
    pages->addTab(summaryPage(), QStringLiteral("&Summary"));
    // tablePage sets daysView and excursionsView through its reference parameter, so
    // excursionsView is only set here and can be connected only after this.
    pages->addTab(tablePage(daysView, days_, QStringLiteral("Days"), *dayExport),
                  QStringLiteral("&Days"));
    pages->addTab(
        tablePage(excursionsView, excursions_, QStringLiteral("Excursions"), *excursionExport),
        QStringLiteral("E&xcursions"));
    // index.row() indexes excursions_.rows() directly, which holds because the view shows the
    // model without a sorting or filtering proxy.
    connect(excursionsView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const data::ExcursionRow& row = excursions_.rows()[static_cast<std::size_t>(index.row())];
        emit excursionChosen(row.start, row.end);
    });
    layout->addWidget(pages);
    noticeLabel = selectableLabel(QStringLiteral("StatisticsNotice"));
    noticeLabel->setWordWrap(true);
    layout->addWidget(noticeLabel);
    copyButton = new QPushButton(QStringLiteral("Copy"), this);
    copyButton->setObjectName(QStringLiteral("StatisticsCopy"));
    copyButton->setAccessibleName(QStringLiteral("Copy the statistics"));
    connect(copyButton, &QPushButton::clicked, this, &StatisticsWindow::copy);
    layout->addWidget(copyButton, 0, Qt::AlignRight);
    // An empty notice hides the label until tell or setNotice gives it text.
    setNotice(QString());
    // refreshDays and refreshExcursions fill only the page that is current, so a page that becomes
    // current needs a refresh to get its rows.
    connect(pages, &QTabWidget::currentChanged, this, &StatisticsWindow::scheduleRefresh);

    // start() restarts a pending single-shot timer, so several signals in the same event-loop pass
    // still lead to one timeout.
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(0);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { runGuarded([this] { refresh(); }); });
    connect(&document_, &ViewerDocument::sequenceChanged, this, &StatisticsWindow::scheduleRefresh);
    connect(&document_, &ViewerDocument::limitsChanged, this, &StatisticsWindow::scheduleRefresh);
    connect(&chart_, &chart::ChartWidget::chartChanged, this, &StatisticsWindow::scheduleRefresh);
}

// PlainText keeps text such as a file name containing "<" from being read as rich text.
QLabel* StatisticsWindow::selectableLabel(const QString& objectName) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* StatisticsWindow::summaryPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    scopeLabel = selectableLabel(QStringLiteral("StatisticsScope"));
    remarksLabel = selectableLabel(QStringLiteral("StatisticsRemarks"));
    // Sentences wrap to the window's width; the table's fields keep to one line.
    for (QLabel* sentences : {scopeLabel, remarksLabel}) {
        sentences->setWordWrap(true);
    }
    layout->addWidget(scopeLabel);
    layout->addWidget(remarksLabel);
    auto* weights = new QLabel(
        QStringLiteral("Each reading counts once (equal weights), whatever the time between "
                       "readings; the figures over time weigh each by the time to the next "
                       "reading, a gap no more than the gap threshold. Readings that are not "
                       "finite are left out."),
        page);
    weights->setWordWrap(true);
    weights->setObjectName(QStringLiteral("StatisticsWeights"));
    layout->addWidget(weights);
    // The layout has no parent yet; adding it to the page's layout below gives it an owner. Grid
    // row 0 holds the series headings, and the name column is 0.
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(16);
    grid_->addWidget(new QLabel(seriesHeading(data::Series::Temperature), page), 0, 1);
    grid_->addWidget(new QLabel(seriesHeading(data::Series::Humidity), page), 0, 2);
    // An empty store and empty figures are used only for the rows' names and object names. This
    // fixes the grid's rows once, and refresh later rewrites only their texts.
    addRows(statisticsTable(data::ShownFigures(), data::MeasurementStore(), {}));
    layout->addLayout(grid_);
    layout->addStretch();
    return page;
}

QWidget* StatisticsWindow::tablePage(QTableView*& view, QAbstractItemModel& model,
                                     const QString& name, const TableExport& exporter) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    view = new QTableView(page);
    view->setObjectName(QStringLiteral("Statistics") + name);
    view->setAccessibleName(name);
    view->setModel(&model);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(view);
    // The menu's letter is not the button's: the page's tab has it.
    auto* exportButton = new QPushButton(QString(exporter.action->text()).remove('&'), page);
    exportButton->setObjectName(QStringLiteral("StatisticsExport") + name);
    // The button, the menu and the shortcut all go through the same action, so they share one
    // export path.
    connect(exportButton, &QPushButton::clicked, exporter.action, &QAction::trigger);
    layout->addWidget(exportButton, 0, Qt::AlignRight);
    return page;
}

// setResizeContentsPrecision(100) measures up to 100 rows for each column. Once sized is true, the
// widths stay as they are even if later rows are wider.
void StatisticsWindow::sizeOnce(QTableView& view, bool& sized) {
    if (!sized && view.model()->rowCount() > 0) {
        view.horizontalHeader()->setResizeContentsPrecision(100);
        view.resizeColumnsToContents();
        sized = true;
    }
}

void StatisticsWindow::refreshDays(const data::ShownReadings& shown) {
    // A hidden page is left stale. Switching tabs schedules a refresh, which fills the page then.
    if (pages->currentIndex() != DaysPage) {
        return;
    }
    // The model gets the days between the first and last shown readings, the store shared with the
    // sequence, both series' limits, and the chart's separators with label dates.
    days_.setDays(
        document_.days(shown.first, shown.last), shown.sequence.sharedStore(),
        {document_.limits(data::Series::Temperature), document_.limits(data::Series::Humidity)},
        {chart_.separators(), timeSeparatorOf(QLocale()), DateStyle::Label});
    sizeOnce(*daysView, daysSized_);
}

void StatisticsWindow::refreshExcursions(const data::ShownReadings& shown) {
    if (pages->currentIndex() != ExcursionsPage) {
        return;
    }
    excursions_.setRows(document_.excursionRows(shown.first, shown.last), shown.sequence,
                        {chart_.separators(), timeSeparatorOf(QLocale()), DateStyle::Label});
    sizeOnce(*excursionsView, excursionsSized_);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    // scheduleRefresh does nothing while the window is hidden, so the texts are brought up to date
    // here before the window appears.
    runGuarded([this] { refresh(); });
    QWidget::showEvent(event);
}

// After any change of what the chart shows, once the change is complete (a zoom's
// steps, a drag's moves).
void StatisticsWindow::scheduleRefresh() {
    if (isVisible()) {
        refreshTimer_.start();
    }
}

// Each row gets a plain name label and two selectable fields named "Temperature" or "Humidity"
// followed by the row's objectName. rows_ keeps them in the order name, temperature, humidity,
// which refresh uses as indices 0, 1 and 2.
void StatisticsWindow::addRows(const StatisticsTable& table) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        auto* name = new QLabel(table.rows[i].name, this);
        QLabel* temperature =
            selectableLabel(QStringLiteral("Temperature") + table.rows[i].objectName);
        QLabel* humidity = selectableLabel(QStringLiteral("Humidity") + table.rows[i].objectName);
        const int gridRow = static_cast<int>(i) + 1;
        grid_->addWidget(name, gridRow, 0);
        grid_->addWidget(temperature, gridRow, 1, Qt::AlignRight);
        grid_->addWidget(humidity, gridRow, 2, Qt::AlignRight);
        rows_.push_back({name, temperature, humidity});
    }
}

void StatisticsWindow::refresh() {
    // Stops a pending scheduled refresh, since a direct call such as one from showEvent or
    // showBeside already does its work.
    refreshTimer_.stop();
    const data::ShownReadings shown = shownReadings(document_.sequence(), chart_);
    try {
        figures_ = document_.figures(shown.first, shown.last);
    } catch (const std::bad_alloc&) {
        // An out-of-memory failure becomes an error that names the loaded file.
        throw std::runtime_error("The statistics of \"" + document_.measurements().LoadedFileName +
                                 "\" could not be made: out of memory");
    }
    refreshDays(shown);
    refreshExcursions(shown);
    // The summary uses label dates; copy builds its own table with spreadsheet dates.
    table_ = statisticsTable(figures_, shown.store(),
                             {chart_.separators(), timeSeparatorOf(QLocale()), DateStyle::Label});
    // Only the visible text gets no-break spaces; the accessible name keeps the plain text.
    scopeLabel->setText(withFiguresWhole(table_.scope));
    scopeLabel->setAccessibleName(QStringLiteral("Shown: ") + table_.scope);
    remarksLabel->setText(withFiguresWhole(table_.remarks.join('\n')));
    remarksLabel->setAccessibleName(QStringLiteral("Remarks: ") + table_.remarks.join(' '));
    remarksLabel->setVisible(!table_.remarks.isEmpty());
    const QString headings[] = {seriesHeading(data::Series::Temperature),
                                seriesHeading(data::Series::Humidity)};
    // Bounded by both counts, so a table with more rows than the grid built at construction leaves
    // the extra rows unshown.
    for (std::size_t i = 0; i < table_.rows.size() && i < rows_.size(); ++i) {
        const StatisticsTable::Row& row = table_.rows[i];
        rows_[i][0]->setText(row.name);
        const QString values[] = {row.temperature, row.humidity};
        // series 0 is temperature and 1 is humidity, in grid columns 1 and 2 of rows_[i].
        for (int series = 0; series < 2; ++series) {
            QLabel* field = rows_[i][series + 1];
            field->setText(values[series]);
            // A screen reader hears an empty field as a value not given for the series.
            field->setAccessibleName(
                QStringLiteral("%1, %2: %3")
                    .arg(headings[series], row.name,
                         values[series].isEmpty() ? QStringLiteral("not given") : values[series]));
        }
    }
    // The title reads figures_, so it is set after figures_ has been updated.
    setWindowTitle(titleText());
}

QString StatisticsWindow::titleText() const {
    const data::MeasurementStore& store = document_.sequence().store();
    const StatisticsStyle style{chart_.separators(), timeSeparatorOf(QLocale()), DateStyle::Label};
    QString range = QStringLiteral("nothing shown");
    // With no readings the range is "nothing shown". Otherwise it runs from the date of the first
    // slot to the date of the last.
    if (figures_.statistics.readings > 0) {
        range = QStringLiteral("%1 to %2")
                    .arg(dateText(store, figures_.statistics.firstSlot, style),
                         dateText(store, figures_.statistics.lastSlot, style));
    }
    QStringList limits;
    for (const data::Series series : data::BothSeries) {
        const data::Limits& kept = document_.limits(series);
        // Each series is given as its lowercased name followed by its limits with the unit, and
        // the two are joined with ", ".
        limits << QStringLiteral("%1 %2").arg(
            seriesName(series).toLower(), limitsText(kept, style.separators, seriesUnit(series)));
    }
    return QStringLiteral("Statistics \u2013 %1, %2, %3, limits: %4")
        .arg(QString::fromStdString(document_.measurements().LoadedFileName), groupWords(document_),
             range, limits.join(QStringLiteral(", ")));
}

void StatisticsWindow::setNotice(const QString& text) {
    noticeLabel->setText(text);
    noticeLabel->setAccessibleName(QStringLiteral("Notice: ") + text);
    noticeLabel->setVisible(!text.isEmpty());
}

QStringList StatisticsWindow::copyHeading(const StatisticsStyle& style) const {
    return statisticsHeading(QString::fromStdString(document_.measurements().LoadedFileName),
                             groupWords(document_), figures_, document_.sequence().store(), style);
}

// Copy writes dates as a spreadsheet reads them, while the window shows label dates.
void StatisticsWindow::copy() {
    const StatisticsStyle style{chart_.separators(), timeSeparatorOf(QLocale()),
                                DateStyle::Spreadsheet};
    QStringList lines = copyHeading(style);
    if (pages->currentIndex() == DaysPage) {
        lines << days_.tabSeparated(DateStyle::Spreadsheet);
    } else if (pages->currentIndex() == ExcursionsPage) {
        lines << excursions_.tabSeparated(DateStyle::Spreadsheet);
    } else {
        // The table is rebuilt from figures_ rather than reusing table_, so that its dates follow
        // the spreadsheet style.
        const StatisticsTable table =
            statisticsTable(figures_, document_.sequence().store(), style);
        lines << table.scope << table.remarks << table.tabSeparatedRows();
    }
    // The final '\n' ends the last line as well.
    QGuiApplication::clipboard()->setText(lines.join('\n') + '\n');
}

void StatisticsWindow::tell(const QString& notice, const QWidget& mainWindow) {
    // An empty notice only clears the label and leaves the window hidden.
    if (!notice.isEmpty()) {
        showBeside(mainWindow);
    }
    setNotice(notice);
}

void StatisticsWindow::showBeside(const QWidget& mainWindow) {
    // A window that is already visible keeps its place and is only raised. A hidden one is
    // refreshed first, so that its size fits its texts before it is placed.
    if (!isVisible()) {
        refresh();  // its texts, and so its size, before it is placed
        placeBeside(mainWindow);
    }
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::placeBeside(const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    // Without a screen the window is not moved.
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect main = mainWindow.frameGeometry();
    if (!isVisible()) {
        adjustSize();  // the size it will show at
    }
    // The size is capped to the screen's free area so that a candidate place can fit.
    const QSize size = frameGeometry().size().boundedTo(room.size());
    constexpr int Gap = 8;
    // Candidates in order: right, left, below, above. QRect::right() is left + width - 1, so for a
    // main window at x 100 and 800 wide, right() is 899 and the window goes to 899 + 1 + 8 = 908.
    const QPoint places[] = {
        {main.right() + 1 + Gap, main.top()},
        {main.left() - Gap - size.width(), main.top()},
        {main.left(), main.bottom() + 1 + Gap},
        {main.left(), main.top() - Gap - size.height()},
    };
    for (const QPoint& place : places) {
        // The first candidate that lies wholly inside the free area is used.
        if (room.contains(QRect(place, size))) {
            move(place);
            return;
        }
    }
    // No room beside it: at the side of the screen where the main window leaves most.
    const bool right = room.right() - main.right() >= main.left() - room.left();
    move(right ? room.right() + 1 - size.width() : room.left(), room.top());
}

}  // namespace app
