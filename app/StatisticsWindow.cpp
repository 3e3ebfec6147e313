#include "app/StatisticsWindow.h"

#include <QClipboard>
#include <QGuiApplication>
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
    return document.groupChosen()
               ? QStringLiteral("group %1").arg(QString::fromStdString(document.groupText()))
               : QStringLiteral("all groups");
}

}  // namespace

StatisticsWindow::StatisticsWindow(ViewerDocument& document, const chart::ChartWidget& chart,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), chart_(chart) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QStringLiteral("Statistics"));
    auto* layout = new QVBoxLayout(this);
    scopeLabel = selectableLabel(QStringLiteral("StatisticsScope"));
    remarksLabel = selectableLabel(QStringLiteral("StatisticsRemarks"));
    noticeLabel = selectableLabel(QStringLiteral("StatisticsNotice"));
    // Sentences wrap to the window's width; the table's fields keep to one line.
    for (QLabel* sentences : {scopeLabel, remarksLabel, noticeLabel}) {
        sentences->setWordWrap(true);
    }
    layout->addWidget(scopeLabel);
    layout->addWidget(remarksLabel);
    auto* weights = new QLabel(
        QStringLiteral("Each reading counts once (equal weights), whatever the time between "
                       "readings. Readings that are not finite are left out."),
        this);
    weights->setWordWrap(true);
    weights->setObjectName(QStringLiteral("StatisticsWeights"));
    layout->addWidget(weights);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(16);
    grid_->addWidget(new QLabel(seriesHeading(data::Series::Temperature), this), 0, 1);
    grid_->addWidget(new QLabel(seriesHeading(data::Series::Humidity), this), 0, 2);
    addRows(statisticsTable(data::ShownFigures(), data::MeasurementStore(), {}));
    layout->addLayout(grid_);
    layout->addWidget(noticeLabel);
    layout->addStretch();
    copyButton = new QPushButton(QStringLiteral("Copy"), this);
    copyButton->setObjectName(QStringLiteral("StatisticsCopy"));
    copyButton->setAccessibleName(QStringLiteral("Copy the statistics"));
    connect(copyButton, &QPushButton::clicked, this, &StatisticsWindow::copy);
    layout->addWidget(copyButton, 0, Qt::AlignRight);
    setNotice(QString());

    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(0);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { runGuarded([this] { refresh(); }); });
    connect(&document_, &ViewerDocument::sequenceChanged, this, &StatisticsWindow::scheduleRefresh);
    connect(&document_, &ViewerDocument::limitsChanged, this, &StatisticsWindow::scheduleRefresh);
    connect(&chart_, &chart::ChartWidget::chartChanged, this, &StatisticsWindow::scheduleRefresh);
}

QLabel* StatisticsWindow::selectableLabel(const QString& objectName) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void StatisticsWindow::showEvent(QShowEvent* event) {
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
    refreshTimer_.stop();
    const data::ShownReadings shown = shownReadings(document_.sequence(), chart_);
    try {
        figures_ = document_.figures(shown.first, shown.last);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("The statistics of \"" + document_.measurements().LoadedFileName +
                                 "\" could not be made: out of memory");
    }
    table_ = statisticsTable(figures_, shown.store(),
                             {chart_.separators(), timeSeparatorOf(QLocale()), DateStyle::Label});
    scopeLabel->setText(withFiguresWhole(table_.scope));
    scopeLabel->setAccessibleName(QStringLiteral("Shown: ") + table_.scope);
    remarksLabel->setText(withFiguresWhole(table_.remarks.join('\n')));
    remarksLabel->setAccessibleName(QStringLiteral("Remarks: ") + table_.remarks.join(' '));
    remarksLabel->setVisible(!table_.remarks.isEmpty());
    const QString headings[] = {seriesHeading(data::Series::Temperature),
                                seriesHeading(data::Series::Humidity)};
    for (std::size_t i = 0; i < table_.rows.size() && i < rows_.size(); ++i) {
        const StatisticsTable::Row& row = table_.rows[i];
        rows_[i][0]->setText(row.name);
        const QString values[] = {row.temperature, row.humidity};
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
    setWindowTitle(titleText());
}

QString StatisticsWindow::titleText() const {
    const data::MeasurementStore& store = document_.sequence().store();
    const StatisticsStyle style{chart_.separators(), timeSeparatorOf(QLocale()), DateStyle::Label};
    QString range = QStringLiteral("nothing shown");
    if (figures_.statistics.readings > 0) {
        range = QStringLiteral("%1 to %2")
                    .arg(dateText(store, figures_.statistics.firstSlot, style),
                         dateText(store, figures_.statistics.lastSlot, style));
    }
    QStringList limits;
    for (const data::Series series : data::BothSeries) {
        const data::Limits& kept = document_.limits(series);
        limits << QStringLiteral("%1 %2%3").arg(
            seriesName(series).toLower(), limitsText(kept, style.separators),
            kept.any() ? QStringLiteral(" ") + seriesUnit(series) : QString());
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

void StatisticsWindow::copy() {
    const StatisticsStyle style{chart_.separators(), timeSeparatorOf(QLocale()),
                                DateStyle::Spreadsheet};
    const data::MeasurementStore& store = document_.sequence().store();
    const StatisticsTable table = statisticsTable(figures_, store, style);
    QStringList lines{
        QStringLiteral("File\t") + QString::fromStdString(document_.measurements().LoadedFileName),
        QStringLiteral("Group\t") + groupWords(document_)};
    if (figures_.statistics.readings > 0) {
        lines << QStringLiteral("Shown\t%1\t%2")
                     .arg(dateText(store, figures_.statistics.firstSlot, style),
                          dateText(store, figures_.statistics.lastSlot, style));
    }
    lines << table.scope << table.remarks << table.tabSeparatedRows();
    QGuiApplication::clipboard()->setText(lines.join('\n') + '\n');
}

void StatisticsWindow::tell(const QString& notice, const QWidget& mainWindow) {
    if (!notice.isEmpty()) {
        showBeside(mainWindow);
    }
    setNotice(notice);
}

void StatisticsWindow::showBeside(const QWidget& mainWindow) {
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
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect main = mainWindow.frameGeometry();
    if (!isVisible()) {
        adjustSize();  // the size it will show at
    }
    const QSize size = frameGeometry().size().boundedTo(room.size());
    constexpr int Gap = 8;
    const QPoint places[] = {
        {main.right() + 1 + Gap, main.top()},
        {main.left() - Gap - size.width(), main.top()},
        {main.left(), main.bottom() + 1 + Gap},
        {main.left(), main.top() - Gap - size.height()},
    };
    for (const QPoint& place : places) {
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
