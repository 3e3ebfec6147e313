#include "app/StatisticsWindow.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace app {

StatisticsWindow::StatisticsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QStringLiteral("Statistics"));
    auto* layout = new QVBoxLayout(this);
    scopeLabel = selectableLabel(QStringLiteral("StatisticsScope"), QStringLiteral("Shown"));
    scopeLabel->setWordWrap(true);
    layout->addWidget(scopeLabel);
    auto* weights = new QLabel(
        QStringLiteral("Each reading counts once (equal weights), whatever the time between "
                       "readings. Readings that are not finite are left out."),
        this);
    weights->setWordWrap(true);
    weights->setObjectName(QStringLiteral("StatisticsWeights"));
    layout->addWidget(weights);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->addWidget(new QLabel(StatisticsTable::temperatureHeading(), this), 0, 1);
    grid->addWidget(new QLabel(StatisticsTable::humidityHeading(), this), 0, 2);
    layout->addLayout(grid);
    noticeLabel = selectableLabel(QStringLiteral("StatisticsNotice"), QStringLiteral("Notice"));
    noticeLabel->setWordWrap(true);
    layout->addWidget(noticeLabel);
    layout->addStretch();
    copyButton = new QPushButton(QStringLiteral("Copy"), this);
    copyButton->setObjectName(QStringLiteral("StatisticsCopy"));
    copyButton->setAccessibleName(QStringLiteral("Copy the statistics"));
    connect(copyButton, &QPushButton::clicked, this, &StatisticsWindow::copy);
    layout->addWidget(copyButton, 0, Qt::AlignRight);
}

QLabel* StatisticsWindow::selectableLabel(const QString& objectName,
                                          const QString& accessibleName) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setAccessibleName(accessibleName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void StatisticsWindow::showTable(const StatisticsTable& table) {
    auto* grid = static_cast<QGridLayout*>(layout()->itemAt(2)->layout());
    for (std::size_t i = rows_.size(); i < table.rows.size(); ++i) {
        const StatisticsTable::Row& row = table.rows[i];
        auto* name = new QLabel(row.name, this);
        QLabel* temperature = selectableLabel(
            QStringLiteral("Temperature") + row.objectName,
            StatisticsTable::temperatureHeading() + QStringLiteral(", ") + row.name);
        QLabel* humidity =
            selectableLabel(QStringLiteral("Humidity") + row.objectName,
                            StatisticsTable::humidityHeading() + QStringLiteral(", ") + row.name);
        const int gridRow = static_cast<int>(i) + 1;
        grid->addWidget(name, gridRow, 0);
        grid->addWidget(temperature, gridRow, 1, Qt::AlignRight);
        grid->addWidget(humidity, gridRow, 2, Qt::AlignRight);
        rows_.push_back({name, temperature, humidity});
    }
    table_ = table;
    scopeLabel->setText(table.scope);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        rows_[i][1]->setText(table.rows[i].temperature);
        rows_[i][2]->setText(table.rows[i].humidity);
    }
}

void StatisticsWindow::setNotice(const QString& text) {
    noticeLabel->setText(text);
}

void StatisticsWindow::copy() {
    QGuiApplication::clipboard()->setText(table_.tabSeparated());
}

}  // namespace app
