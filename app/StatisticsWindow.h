#pragma once
// A window of its own beside the main one that shows the statistics of what the
// chart shows: its scope in words, then a table of quantities by series. Every text
// can be selected; "Copy" puts the whole as tab-separated lines on the clipboard,
// which a spreadsheet takes as a table. Every value has an accessible name that says
// which quantity of which series it is.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <vector>

#include "app/StatisticsTexts.h"

namespace app {

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent);

    void showTable(const StatisticsTable& table);
    const StatisticsTable& table() const { return table_; }
    // Puts the table on the clipboard.
    void copy();
    // A line under the table, for what a command could not do; empty to take it away.
    void setNotice(const QString& text);

    QLabel* scopeLabel = nullptr;
    QLabel* noticeLabel = nullptr;
    QPushButton* copyButton = nullptr;

private:
    QLabel* selectableLabel(const QString& objectName, const QString& accessibleName);

    StatisticsTable table_;
    // Each row's name, temperature and humidity, made at the first table.
    std::vector<std::array<QLabel*, 3>> rows_;
};

}  // namespace app
