#pragma once

class QPainter;

namespace chart {

// Something a tool beside the chart draws over the chart's kept picture (the
// pointer's reading line), so that moving it repaints no curve. The chart knows
// only this; the tool knows the chart.
class ChartOverlay {
public:
    virtual ~ChartOverlay() = default;

    // Whether it draws anything now.
    virtual bool showing() const = 0;
    // Draws over the picture, in the chart's own coordinates.
    virtual void paintOver(QPainter& painter) const = 0;
};

}  // namespace chart
