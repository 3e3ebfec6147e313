#include "ui/controls/PrinterSetupDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

namespace controls {
namespace {

// Qt's dialog offers printing to a PDF file beside the system's printers, where the
// platform's dialog is Qt's own; that counts as a printer.
bool anyPrinterOffered(const QPrintDialog& dialog) {
    return !QPrinterInfo::availablePrinterNames().isEmpty() ||
           dialog.testOption(QAbstractPrintDialog::PrintToFile);
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QObject* parent)
    : QObject(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterSetupDialog::~PrinterSetupDialog() = default;

bool PrinterSetupDialog::execute(QWidget* parent) {
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (!anyPrinterOffered(dialog)) {
        throw std::runtime_error("There is no default printer currently selected");
    }
    // One page of one chart: nothing to choose beyond the printer and its settings.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace controls
