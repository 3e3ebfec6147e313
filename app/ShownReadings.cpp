#include "app/ShownReadings.h"

#include "ui/chart/ChartWidget.h"
#include "ui/chart/model/PointWindow.h"

namespace app {

data::ShownReadings shownReadings(const data::ReadingSequence& sequence,
                                  const chart::ChartWidget& chart) {
    const chart::PointWindow shown =
        chart::pointsWithin(chart.model().bottomRange(), sequence.size());
    return data::ShownReadings{sequence, shown.first, shown.last};
}

}  // namespace app
