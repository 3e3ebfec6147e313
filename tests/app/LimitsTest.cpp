// "Limits…" through the real window: the dialog reads the user's number format and
// keeps a wrong entry open with its reason; limits are kept across runs, drawn as
// dashed lines on the screen, in 3D and in saved pictures, named in the tooltip,
// counted in the statistics window and found by the excursion commands.
#include <QAccessible>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <cmath>

#include "ModalDriver.h"
#include "ViewerFixture.h"
#include "app/ChartFiles.h"
#include "ui/chart/ChartReader.h"
#include "ui/chart/RgbColours.h"
#include "ui/chart/model/ChartZoom.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// Hourly temperatures, humidity steady at 50 %.
std::vector<data::DtsRecord> hourly(const std::vector<double>& temperatures) {
    std::vector<data::DtsRecord> records;
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        records.push_back(
            reading(temperatures[i], 50.0, 1, 46000 + double(i / 24), (i % 24) / 24.0));
    }
    return records;
}

// A day of 15 degrees with excursions above 20 starting at the given hours.
std::vector<double> excursionsAt(const std::vector<int>& starts, int hours = 96) {
    std::vector<double> values(std::size_t(hours), 15.0);
    for (const int start : starts) {
        values[std::size_t(start)] = 25.0;
        values[std::size_t(start) + 1] = 25.0;
    }
    return values;
}

struct LimitsWindow : ViewerWindow {
    FileFolder files;
    explicit LimitsWindow(const std::vector<double>& temperatures) {
        QLocale::setDefault(QLocale::c());
        form.resize(900, 600);
        form.loadFile(files.writeRecords(QStringLiteral("hall.dts"), hourly(temperatures)));
    }
    chart::AxisRange shown() const { return form.chart->model().bottomRange(); }
};

// The pixels of the limit's row across the plot that have the series' colour.
int pixelsOfColourOnRow(const QImage& image, int row, int left, int right, QColor colour) {
    int count = 0;
    for (int x = left; x < right; ++x) {
        count += image.pixelColor(x, row) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

class LimitsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // Entries in the user's number format; a wrong one says why and keeps the dialog.
    void theDialogReadsTheUsersNumbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("entries");  // temperature low, high, humidity low, high
        QTest::addColumn<QString>("problem");
        QTest::newRow("all set") << "C" << QStringList{"2", "8", "30", "60.5"} << QString();
        QTest::newRow("none set") << "C" << QStringList{"", " ", "", ""} << QString();
        QTest::newRow("decimal comma") << "de_DE" << QStringList{"2,5", "", "", "70"} << QString();
        QTest::newRow("not a number")
            << "C" << QStringList{"2", "eight", "", ""}
            << QString("Temperature high limit (\u00b0C): \u201ceight\u201d is not a number.");
        QTest::newRow("a dot where the locale has a comma")
            << "de_DE" << QStringList{"", "", "2.5", ""}
            << QString("Humidity low limit (%RH): \u201c2.5\u201d is not a number.");
        QTest::newRow("infinity") << "C" << QStringList{"inf", "", "", ""}
                                  << QString(
                                         "Temperature low limit (\u00b0C): \u201cinf\u201d is "
                                         "not a number.");
        QTest::newRow("low above high")
            << "C" << QStringList{"", "", "80", "60"}
            << QString("Humidity: the low limit is above the high limit.");
    }
    void theDialogReadsTheUsersNumbers() {
        QFETCH(QString, locale);
        QFETCH(QStringList, entries);
        QFETCH(QString, problem);
        QLocale::setDefault(QLocale(locale));
        app::LimitsDialog dialog(nullptr);
        dialog.setLimits({1.0, 2.0}, {});
        dialog.temperatureLowEdit->setText(entries[0]);
        dialog.temperatureHighEdit->setText(entries[1]);
        dialog.humidityLowEdit->setText(entries[2]);
        dialog.humidityHighEdit->setText(entries[3]);
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        QCOMPARE(dialog.problemLabel->text(), problem);
        QCOMPARE(dialog.result() == QDialog::Accepted, problem.isEmpty());
        if (problem.isEmpty()) {
            const QLocale numbers;
            auto expected = [&](const QString& text) {
                return text.trimmed().isEmpty() ? std::nullopt
                                                : std::optional<double>(numbers.toDouble(text));
            };
            QCOMPARE(dialog.temperatureLimits(),
                     (data::Limits{expected(entries[0]), expected(entries[1])}));
            QCOMPARE(dialog.humidityLimits(),
                     (data::Limits{expected(entries[2]), expected(entries[3])}));
        } else {
            QCOMPARE(dialog.temperatureLimits(), (data::Limits{1.0, 2.0}));  // unchanged
        }
    }

    // Set through the dialog, the limits are drawn at once and a new window starts
    // with them.
    void limitsAreKeptForTheNextRun() {
        LimitsWindow w(excursionsAt({10}));
        const auto dialog = ModalDriver<app::LimitsDialog>([](app::LimitsDialog* d) {
            d->temperatureHighEdit->setText(QStringLiteral("20"));
            d->humidityLowEdit->setText(QStringLiteral("40.5"));
            d->accept();
        });
        w.press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.form.temperatureLimits(), (data::Limits{std::nullopt, 20.0}));
        QCOMPARE(w.form.chart->model().limitLines().size(), std::size_t(2));
        app::LoadedMeasurements measurements;
        app::TForm1 next(measurements);
        QCOMPARE(next.temperatureLimits(), (data::Limits{std::nullopt, 20.0}));
        QCOMPARE(next.humidityLimits(), (data::Limits{40.5, std::nullopt}));
    }

    // A dashed line in the series' colour on the limit's row, moved back to the
    // series' depth in 3D, and the same in a saved picture.
    void limitsAreDashedLinesInTheSeriesColour_data() {
        QTest::addColumn<bool>("view3D");
        QTest::newRow("2D") << false;
        QTest::newRow("3D") << true;
    }
    void limitsAreDashedLinesInTheSeriesColour() {
        QFETCH(bool, view3D);
        LimitsWindow w(excursionsAt({10, 40}));
        w.form.setLimits({10.0, 20.0}, {std::nullopt, 45.0});
        w.form.view3DBox->setChecked(view3D);
        w.form.switch3D();
        const chart::ChartGeometry& geometry = w.form.chart->chartGeometry();
        const chart::PixelRect plot = geometry.layout.plotArea;
        const QImage screen = w.form.chart->picture();
        const QColor red = chart::toQColor(w.form.chart->model().series(0).colour());
        const QColor green = chart::toQColor(w.form.chart->model().series(1).colour());
        for (const auto& [value, colour, series] :
             {std::tuple{10.0, red, 0}, {20.0, red, 0}, {45.0, green, 1}}) {
            const int depth = view3D ? (1 - series) * geometry.layout.depthSlotPx : 0;
            const int row = int(std::floor(geometry.left.toPixel(value))) - depth;
            const int drawn =
                pixelsOfColourOnRow(screen, row, plot.left + depth, plot.right + depth, colour);
            const int width = plot.width();
            // Dashes of 6 with gaps of 4: about three fifths of the row, never all.
            QVERIFY2(drawn > width / 2 && drawn < width * 3 / 4,
                     qPrintable(QString("%1 of %2 at %3").arg(drawn).arg(width).arg(value)));
        }
        // The PDF shows them where the screen does.
        const QByteArray pdf = app::chartFileBytes(*w.form.chart, app::ChartFormat::Pdf, "log");
        QTemporaryDir folder;
        QFile file(folder.filePath("chart.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        QProcess render;
        render.start("pdftoppm",
                     {"-r", "72", "-png", "-singlefile", file.fileName(), folder.filePath("page")});
        QVERIFY(render.waitForFinished(60'000) && render.exitCode() == 0);
        const QImage page(folder.filePath("page.png"));
        QVERIFY(!page.isNull());
        const int row = int(std::floor(geometry.left.toPixel(20.0))) -
                        (view3D ? geometry.layout.depthSlotPx : 0);
        int reddish = 0;
        for (int x = plot.left; x < plot.right; ++x) {
            const QColor c = page.pixelColor(x, row);
            reddish += c.red() > 180 && c.green() < 120 ? 1 : 0;
        }
        QVERIFY2(reddish > plot.width() / 3 && reddish < plot.width() * 4 / 5,
                 qPrintable(QString::number(reddish)));
    }

    // The tooltip says when the reading is beyond a limit.
    void theTooltipNamesTheLimitPassed() {
        LimitsWindow w(std::vector<double>(50, 25.0));
        w.form.setLimits({10.0, 20.0}, {55.0, std::nullopt});
        const chart::PixelRect plot = w.form.chart->chartGeometry().layout.plotArea;
        QTest::mouseMove(w.form.chart, QPoint(plot.left + plot.width() / 2, plot.top + 20));
        const QString text = w.form.chart->reader().text();
        QVERIFY2(text.contains("\nTemperature above the high limit (20 \u00b0C)\n"),
                 qPrintable(text));
        QVERIFY2(text.contains("\nHumidity below the low limit (55 %RH)\n"), qPrintable(text));
    }

    // The statistics window counts the excursions of what the chart shows.
    void theStatisticsCountTheShownExcursions() {
        LimitsWindow w(excursionsAt({10, 40, 70}));
        w.form.setLimits({std::nullopt, 20.0}, {});
        w.form.showStatistics();
        auto field = [&](const char* name) {
            return w.form.statisticsWindow->findChild<QLabel*>(name)->text();
        };
        QTRY_COMPARE(field("TemperatureExcursions"), QString("3"));
        QCOMPARE(field("TemperatureTimeAbove"), QString("6 h 0 min"));
        QCOMPARE(field("TemperatureLongestExcursion"), QString("2 h 0 min"));
        QCOMPARE(field("TemperatureFirstExcursionStart"), QString("09.12.2025 [10:00:00]"));
        QCOMPARE(field("TemperatureLimits"), QString("up to 20"));
        QCOMPARE(field("HumidityExcursions"), QString("\u2013"));
        w.form.chart->setMaxPointsPerPage(50);
        QTRY_COMPARE(field("TemperatureExcursions"), QString("2"));
    }

    // Next and previous excursion put its start in the middle, keeping the width;
    // past the last they change nothing and say so.
    void theExcursionCommandsCentreTheNextStart() {
        LimitsWindow w(excursionsAt({10, 40, 70}));
        w.form.setLimits({std::nullopt, 20.0}, {});
        w.form.zoomIn();
        w.form.zoomIn();
        const chart::AxisRange zoomed = w.shown();
        const double width = zoomed.maximum - zoomed.minimum;
        const double middle = (zoomed.minimum + zoomed.maximum) / 2;
        QVERIFY(middle > 40 && middle < 70);
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE((w.shown().minimum + w.shown().maximum) / 2, 70.0);
        QCOMPARE(w.shown().maximum - w.shown().minimum, width);
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE((w.shown().minimum + w.shown().maximum) / 2, 70.0);
        QVERIFY(w.form.statisticsWindow && w.form.statisticsWindow->isVisible());
        QCOMPARE(w.form.statisticsWindow->noticeLabel->text(),
                 QString("No excursion after this one."));
        // The statistics window, active now, takes the keys too.
        QVERIFY(QTest::qWaitForWindowActive(w.form.statisticsWindow));
        QTest::keyClick(w.form.statisticsWindow->windowHandle(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE((w.shown().minimum + w.shown().maximum) / 2, 40.0);
        QCOMPARE(w.form.statisticsWindow->noticeLabel->text(), QString());
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));

        // The selector's text field owns the keys: they move its cursor.
        w.form.groupSelector->setText(QStringLiteral("001 002"));
        w.form.groupSelector->lineEdit()->setFocus();
        w.form.groupSelector->lineEdit()->setCursorPosition(0);
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(w.form.groupSelector->lineEdit()->cursorPosition() > 0);
        QCOMPARE((w.shown().minimum + w.shown().maximum) / 2, 40.0);
    }

    void theDialogsFieldsHaveNames() {
        app::LimitsDialog dialog(nullptr);
        QStringList names;
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            const QString name =
                QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(edit->objectName()));
            names << name;
        }
        QCOMPARE(names.size(), 4);
    }
};

QTEST_MAIN(LimitsTest)
#include "LimitsTest.moc"
