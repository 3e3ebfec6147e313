// The window under a locale that writes numbers with a decimal comma and dot
// grouping (the test runs with LC_ALL naming one). Qt hands that locale to the C
// library at start, and no number the chart draws may change with it.
#include <QLocale>
#include <QTest>
#include <clocale>
#include <string>

#include "ViewerFixture.h"

using namespace testing_support;
using fixtures::reading;

class LocaleTest : public QObject {
    Q_OBJECT
private slots:
    void theEnvironmentGivesADecimalComma() {
        QCOMPARE(QLocale().decimalPoint(), QString(","));
        QCOMPARE(QLocale().groupSeparator(), QString("."));
        QCOMPARE(QString(std::localeconv()->decimal_point), QString(","));
    }

    void valueLabelsAndMarksDrawAsUnderTheCLocale() {
        ViewerWindow w;
        FileFolder files;
        loadThroughDialog(w, files.writeRecords("log.dts", {reading(1234.5, 23.45678, 1, 46083, 0),
                                                            reading(20, 100, 1, 46083, 0.1),
                                                            reading(-7.25, 0.5, 1, 46083, 0.2)}));
        QTest::mouseClick(w.form.marksBox, Qt::LeftButton);
        const QImage underTheLocale = w.form.chart->grab().toImage();

        const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "C");
        const QImage underC = w.form.chart->grab().toImage();
        std::setlocale(LC_NUMERIC, locale.c_str());
        QVERIFY(underTheLocale == underC);
    }
};

QTEST_MAIN(LocaleTest)
#include "LocaleTest.moc"
