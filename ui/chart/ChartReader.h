#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ui/chart/ChartOverlay.h"
#include "ui/chart/model/PointerReading.h"

class QPainter;

namespace chart {

class ChartWidget;

// What the pointer reads over a chart, kept beside it as Qwt keeps its picker apart
// from the plot: with no button held, the point nearest the pointer along the bottom
// axis, a tooltip with its label and values, and a thin line through it that the
// chart draws over a kept picture of itself. The reading goes away when the pointer
// leaves the plot or the chart, a button is pressed, the chart is resized or what it
// shows changes; the next move reads again.
class ChartReader : public QObject, public ChartOverlay {
    Q_OBJECT
public:
    // Attaches itself to the chart, as a child of it that goes with it.
    explicit ChartReader(ChartWidget* chart);

    // The point the pointer reads now, if any; and the tooltip's text for it.
    std::optional<PointerReading> reading() const { return reading_; }
    QString text() const;

    // The line through the point read, over what the chart drew.
    bool showing() const override { return reading_.has_value(); }
    void paintOver(QPainter& painter) const override;
    // Takes the reading away.
    void stop();
    // Lines the tooltip adds below the point's values, from whoever knows more of
    // the point at this index than the chart does.
    void setMoreLines(std::function<QStringList(std::size_t index)> moreLines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readAt(QPoint at, QPoint globalAt);
    QRect lineRect(int column) const;

    ChartWidget* chart_;
    std::optional<PointerReading> reading_;
    std::function<QStringList(std::size_t index)> moreLines_;
};

}  // namespace chart
