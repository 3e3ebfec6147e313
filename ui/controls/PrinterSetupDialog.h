#pragma once

#include <QObject>
#include <memory>

class QPrinter;
class QWidget;

namespace controls {

// The printer set-up dialog: Qt's print dialog over one printer object that outlives
// each run, so that the printer and settings the user confirms stay the current
// ones for every later print. The printer starts as the system's default printer,
// or as Qt's print-to-file printer where the system has none.
class PrinterSetupDialog : public QObject {
    Q_OBJECT
public:
    explicit PrinterSetupDialog(QObject* parent = nullptr);
    ~PrinterSetupDialog() override;

    // Runs the dialog; true when the user confirmed. Fails with "There is no default
    // printer currently selected" where Qt offers no printer of any kind.
    bool execute(QWidget* parent);

    QPrinter& printer() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace controls
