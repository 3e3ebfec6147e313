// Printing the chart: the same drawing as on screen, made for the chart's on-screen
// size and stretched over the print rectangle of one page.
#include <QPainter>
#include <QPrinter>
#include <stdexcept>

#include "ui/chart/ChartWidget.h"
#include "ui/chart/model/PrintLayout.h"

namespace chart {
namespace {

// Holds the printing flag for as long as the drawing lasts, however it ends; a
// screen repaint skipped meanwhile is asked for again.
class PrintingFlag {
public:
    PrintingFlag(bool& flag, QWidget& chart, const bool& repaintOwed)
        : flag_(flag), chart_(chart), repaintOwed_(repaintOwed) {
        flag_ = true;
    }
    ~PrintingFlag() {
        flag_ = false;
        if (repaintOwed_) {
            chart_.update();
        }
    }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    bool& flag_;
    QWidget& chart_;
    const bool& repaintOwed_;
};

}  // namespace

void ChartWidget::print(QPrinter& printer) {
    const PixelRect target = printRectangle(printer.width(), printer.height());
    printer.setDocName(objectName());
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error("The print job could not be started");
    }
    try {
        {
            PrintingFlag printing(printing_, *this, repaintPending_);
            const QSize onScreen(std::max(1, width()), std::max(1, height()));
            painter.translate(target.left, target.top);
            painter.scale(double(target.width()) / onScreen.width(),
                          double(target.height()) / onScreen.height());
            ChartStyle paper = style();
            paper.fillBackground = false;
            painter_.paint(painter, onScreen, model_, paper);
        }
        if (!painter.end()) {
            throw std::runtime_error("The print job could not be finished");
        }
    } catch (...) {
        printer.abort();
        if (painter.isActive()) {
            painter.end();
        }
        throw;
    }
}

}  // namespace chart
