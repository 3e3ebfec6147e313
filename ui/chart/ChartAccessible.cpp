/*
 * Registers, once per process, a Qt accessibility factory that gives each ChartWidget an
 * accessible interface with the chart role. Where the widget has no accessible name, a fixed name
 * is reported. Where it has no description, a description is built from the chart's model and
 * separators each time one is asked for.
 */
#include "ui/chart/ChartAccessible.h"

#include <QAccessibleWidget>

#include "ui/chart/ChartWidget.h"
#include "ui/chart/model/ChartDescription.h"

namespace chart {
namespace {

// Used only through accessibleChart. It keeps the widget pointer so that every text request reads
// the chart's current model rather than a copy made at creation.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(ChartWidget* chart)
        : QAccessibleWidget(chart, QAccessible::Chart), chart_(chart) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && chart_->accessibleName().isEmpty()) {
            return QStringLiteral("Grafik");
        }
        if (kind == QAccessible::Description && chart_->accessibleDescription().isEmpty()) {
            return QString::fromStdString(chartDescription(chart_->model(), chart_->separators()));
        }
        return QAccessibleWidget::text(kind);
    }

private:
    ChartWidget* chart_;
};

QAccessibleInterface* accessibleChart(const QString&, QObject* object) {
    if (auto* chart = qobject_cast<ChartWidget*>(object)) {
        return new ChartAccessible(chart);
    }
    return nullptr;
}

}  // namespace

void installChartAccessibility() {
    // The static initialiser runs the installation only on the first call, so repeated calls never
    // register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleChart);
        return true;
    }();
    (void)installed;
}

}  // namespace chart
