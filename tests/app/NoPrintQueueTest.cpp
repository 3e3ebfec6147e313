// Printing on a machine whose print server has no queue at all (CTest points this
// test at a print server that does not exist): Qt's dialog still offers printing to
// a PDF file, so "Print" writes one and no error is shown.
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

#include "ViewerFixture.h"

using namespace testing_support;

class NoPrintQueueTest : public QObject {
    Q_OBJECT
private slots:
    void printingOffersAPdfFileInstead() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            QSKIP("a print server with queues answered after all");
        }
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("log.dts", {fixtures::reading(20, 50, 1)}));
        // The printer the window starts with is Qt's PDF writer, suggesting a file
        // named after the chart.
        QPrinter& printer = w.form.printerSetupDialog->printer();
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.docName(), QString("Chart1"));
        const QString pdf = files.path("chart.pdf");
        printer.setOutputFileName(pdf);  // as the user names the file in the dialog
        QString offered;
        const auto dialog1 = whenModalShows<QPrintDialog>([&](QPrintDialog* dialog) {
            offered = dialog->printer()->outputFileName();
            dialog->accept();
        });
        const NoMessageBox noError;
        QTest::mouseClick(w.form.printButton, Qt::LeftButton);
        QCOMPARE(offered, pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY2(!noError.shown().shown, qPrintable(noError.shown().text));
    }
};

QTEST_MAIN(NoPrintQueueTest)
#include "NoPrintQueueTest.moc"
