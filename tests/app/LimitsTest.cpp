// "Limits…" through the real window: the dialog reads the user's number format and
// keeps a wrong entry open with its reason; limits are kept across runs (and say so
// when they cannot be), drawn as dashed lines on the screen, in 3D and in saved
// pictures, named in the tooltip, counted in the statistics window and found by the
// excursion commands.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <thread>

#include "ModalDriver.h"
#include "ViewerFixture.h"
#include "app/ChartFiles.h"
#include "ui/chart/RgbColours.h"
#include "ui/chart/model/ChartZoom.h"

using namespace testing_support;
using fixtures::hourlyReadings;

namespace {

// Hourly readings of 15 degrees with two-hour excursions above 20 starting at the
// given hours.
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
    explicit LimitsWindow(const std::vector<data::DtsRecord>& records) {
        QLocale::setDefault(QLocale::c());
        form.resize(900, 600);
        form.loadFile(files.writeRecords(QStringLiteral("hall.dts"), records));
    }
    explicit LimitsWindow(const std::vector<double>& temperatures)
        : LimitsWindow(hourlyReadings(temperatures)) {}
    chart::AxisRange shown() const { return form.chart->model().bottomRange(); }
    double middle() const { return (shown().minimum + shown().maximum) / 2; }
    QString notice() const { return form.statisticsWindow->noticeLabel->text(); }
};

// The pixels of the limit's row across the plot that have the series' colour.
int pixelsOfColourOnRow(const QImage& image, int row, int left, int right, QColor colour) {
    int count = 0;
    for (int x = left; x < right; ++x) {
        count += image.pixelColor(x, row) == colour ? 1 : 0;
    }
    return count;
}

// The settings file's text as a user would edit it.
void writeSettings(const QString& text) {
    QFile file(app::LimitSettings().fileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

app::BothLimits limitsOfANewWindow() {
    app::LoadedMeasurements measurements;
    const app::TForm1 next(measurements);
    return next.document->limits();
}

}  // namespace

class LimitsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // Entries in the user's number format; a wrong one says why and keeps the dialog.
    void theDialogReadsTheUsersNumbers_data() {
        QTest::addColumn<QString>("locale");
        // Temperature low, high, humidity low, high, and perhaps each one's shortest
        // excursion in minutes.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("problem");
        QTest::newRow("all set") << "C" << QStringList{"2", "8", "30", "60.5"} << QString();
        QTest::newRow("none set") << "C" << QStringList{"", " ", "", ""} << QString();
        QTest::newRow("decimal comma") << "de_DE" << QStringList{"2,5", "", "", "70"} << QString();
        QTest::newRow("low equal to high") << "C" << QStringList{"5", "5", "", ""} << QString();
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
        QTest::newRow("an alarm's delay")
            << "C" << QStringList{"2", "8", "", "60", "15", ""} << QString();
        QTest::newRow("a delay with a decimal comma")
            << "de_DE" << QStringList{"", "8", "30", "", "", "7,5"} << QString();
        QTest::newRow("a negative delay")
            << "C" << QStringList{"2", "8", "", "", "-5", ""}
            << QString(
                   "Temperature: count only excursions lasting at least (min): \u201c-5\u201d is "
                   "not a number of minutes.");
        QTest::newRow("markup is text")
            << "C" << QStringList{"<h1>9</h1>", "", "", ""}
            << QString("Temperature low limit (\u00b0C): \u201c<h1>9</h1>\u201d is not a number.");
        QTest::newRow("a long entry is cut short")
            << "C" << QStringList{"", QString(10'000, QLatin1Char('7')) + "x", "", ""}
            << QString(
                   "Temperature high limit (\u00b0C): \u201c77777777777\u202677777777777x\u201d is "
                   "not a number.");
    }
    void theDialogReadsTheUsersNumbers() {
        QFETCH(QString, locale);
        QFETCH(QStringList, entries);
        QFETCH(QString, problem);
        QLocale::setDefault(QLocale(locale));
        app::LimitsDialog dialog(nullptr);
        dialog.setLimits({1.0, 2.0}, {});
        QLineEdit* edits[] = {dialog.temperatureLowEdit,     dialog.temperatureHighEdit,
                              dialog.humidityLowEdit,        dialog.humidityHighEdit,
                              dialog.temperatureMinimumEdit, dialog.humidityMinimumEdit};
        for (int i = 0; i < entries.size(); ++i) {
            edits[i]->setText(entries[i]);
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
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
            auto seconds = [&](int i) {
                return std::int64_t(std::llround(expected(entries.value(i)).value_or(0) * 60));
            };
            QCOMPARE(dialog.temperatureLimits(),
                     (data::Limits{expected(entries[0]), expected(entries[1]), seconds(4)}));
            QCOMPARE(dialog.humidityLimits(),
                     (data::Limits{expected(entries[2]), expected(entries[3]), seconds(5)}));
            return;
        }
        QCOMPARE(dialog.temperatureLimits(), (data::Limits{1.0, 2.0}));  // unchanged
        // Shown as text, never as markup, and the dialog keeps to the screen; the
        // entry refused has the focus, its text selected to be typed over.
        QCOMPARE(dialog.problemLabel->textFormat(), Qt::PlainText);
        QVERIFY(dialog.width() < dialog.screen()->availableGeometry().width());
        QLineEdit* refused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(refused != nullptr);
        QVERIFY2(problem.startsWith(refused->accessibleName() + ':') ||
                     (problem.startsWith("Humidity:") && refused == dialog.humidityLowEdit),
                 qPrintable(refused->accessibleName()));
        QCOMPARE(refused->selectedText(), refused->text());
    }

    // The kept limits are filled in as the user's locale writes them, and taken back
    // as they are on OK.
    void theDialogShowsKeptLimitsInTheUsersFormat() {
        QLocale::setDefault(QLocale(QLocale::German));
        app::LimitsDialog dialog(nullptr);
        dialog.setLimits({2.5, 8.25}, {std::nullopt, 60.5});
        QCOMPARE(dialog.temperatureLowEdit->text(), QStringLiteral("2,5"));
        QCOMPARE(dialog.humidityHighEdit->text(), QStringLiteral("60,5"));
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.temperatureLimits(), (data::Limits{2.5, 8.25}));
    }

    // Set through the dialog, the limits are drawn at once and a new window starts
    // with them; a limit cleared is gone in the next window too.
    void limitsAreKeptForTheNextRun() {
        LimitsWindow w(excursionsAt({10}));
        auto answer = [&w](const QString& high, const QString& humidityLow) {
            const auto dialog = ModalDriver<app::LimitsDialog>([&](app::LimitsDialog* d) {
                d->temperatureHighEdit->setText(high);
                d->humidityLowEdit->setText(humidityLow);
                d->accept();
            });
            w.form.limitsAction->trigger();
        };
        answer(QStringLiteral("20"), QStringLiteral("40.5"));
        QCOMPARE(w.form.document->limits(data::Series::Temperature),
                 (data::Limits{std::nullopt, 20.0}));
        QCOMPARE(w.form.temperatureSeries->limits(), std::vector<double>{20.0});
        QCOMPARE(w.form.humiditySeries->limits(), std::vector<double>{40.5});
        app::BothLimits next = limitsOfANewWindow();
        QCOMPARE(next[0], (data::Limits{std::nullopt, 20.0}));
        QCOMPARE(next[1], (data::Limits{40.5, std::nullopt}));
        answer(QString(), QStringLiteral("40.5"));
        next = limitsOfANewWindow();
        QCOMPARE(next[0], data::Limits{});
        QCOMPARE(next[1], (data::Limits{40.5, std::nullopt}));
        // An alarm's delay is kept with its limits, and cleared with it.
        w.form.document->setLimits({data::Limits{2.0, 8.0, 15 * 60}, data::Limits{}});
        QCOMPARE(limitsOfANewWindow()[0], (data::Limits{2.0, 8.0, 15 * 60}));
        w.form.document->setLimits({data::Limits{2.0, 8.0}, data::Limits{}});
        QCOMPARE(limitsOfANewWindow()[0], (data::Limits{2.0, 8.0}));
    }

    // Limits that cannot be kept apply all the same, and the user is told once,
    // with the settings file's name.
    void limitsThatCannotBeKeptApplyAndSaySoOnce() {
        LimitsWindow w(excursionsAt({10}));
        const QString settings = app::LimitSettings().fileName();
        QVERIFY(QDir().mkpath(settings));  // a folder where the file would be
        {
            const MessageBoxCloser box;
            w.form.document->setLimits({data::Limits{std::nullopt, 20.0}, data::Limits{}});
            QTRY_VERIFY(box.shown().shown);
            QCOMPARE(box.shown().text,
                     QStringLiteral("The limits apply until the viewer closes, but they could not "
                                    "be kept in \u201c%1\u201d: it is not a regular file.")
                         .arg(settings));
        }
        QCOMPARE(w.form.temperatureSeries->limits(), std::vector<double>{20.0});
        const NoMessageBox once;
        w.form.document->setLimits({data::Limits{std::nullopt, 21.0}, data::Limits{}});
        QTest::qWait(20);
        QCOMPARE(w.form.temperatureSeries->limits(), std::vector<double>{21.0});
    }

    // A pair whose low limit is above the high one, as a hand-edited file may hold,
    // is refused as the dialog refuses it: that series starts without limits, and
    // the user is told.
    void aKeptLowLimitAboveTheHighOneIsRefused() {
        SettingsSandbox sandbox;
        writeSettings(
            QStringLiteral("[Limits]\nTemperatureLow=8\nTemperatureHigh=2\n"
                           "HumidityLow=30\nHumidityHigh=60\n"));
        const MessageBoxCloser box;
        app::LoadedMeasurements measurements;
        const app::TForm1 window(measurements);
        QCOMPARE(window.document->limits()[0], data::Limits{});
        QCOMPARE(window.document->limits()[1], (data::Limits{30.0, 60.0}));
        QTRY_VERIFY(box.shown().shown);
        QVERIFY2(
            box.shown().text.startsWith(
                QStringLiteral(
                    "The kept temperature limits in \u201c%1\u201d were left out: the low limit "
                    "(8) is above the high limit (2)")
                    .arg(app::LimitSettings().fileName())),
            qPrintable(box.shown().text));
    }

    // A settings file that is a named pipe is not read: the window starts at once.
    void aSettingsFileThatIsAPipeIsNotRead() {
        SettingsSandbox sandbox;
        const QByteArray fifo = QFile::encodeName(app::LimitSettings().fileName());
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // Should the window open the pipe, a writer comes after a while to let the
        // test go on, empty-handed; the message below then fails it.
        std::thread unblock([fifo] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            const int descriptor = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0) {
                ::close(descriptor);
            }
        });
        const MessageBoxCloser box;
        app::LoadedMeasurements measurements;
        app::TForm1 window(measurements);
        QTRY_VERIFY(box.shown().shown);
        QCOMPARE(box.shown().text,
                 QStringLiteral("The kept limits were not read: \u201c%1\u201d is not a regular "
                                "file.")
                     .arg(QString::fromUtf8(fifo)));
        unblock.join();
    }

    // A dashed line in the series' colour on the limit's row, moved back in 3D to the
    // far depth of the series' ribbon, and the same in a saved picture.
    void limitsAreDashedLinesInTheSeriesColour_data() {
        QTest::addColumn<bool>("view3D");
        QTest::newRow("2D") << false;
        QTest::newRow("3D") << true;
    }
    void limitsAreDashedLinesInTheSeriesColour() {
        QFETCH(bool, view3D);
        LimitsWindow w(excursionsAt({10, 40}));
        w.form.document->setLimits({data::Limits{10.0, 20.0}, data::Limits{std::nullopt, 45.0}});
        w.form.view3DBox->setChecked(view3D);
        w.form.switch3D();
        const chart::ChartGeometry& geometry = w.form.chart->chartGeometry();
        const chart::PixelRect plot = geometry.layout.plotArea;
        const QImage screen = w.form.chart->picture();
        const QColor red = chart::toQColor(w.form.chart->model().series(0).colour());
        const QColor green = chart::toQColor(w.form.chart->model().series(1).colour());
        for (const auto& [value, colour, series] :
             {std::tuple{10.0, red, 0}, {20.0, red, 0}, {45.0, green, 1}}) {
            // In 3D at the far depth of the series' ribbon, where a reading on the limit
            // reaches.
            const int slot = geometry.layout.depthSlotPx;
            const int depth = view3D ? (1 - series) * slot + std::max(0, slot - 1) : 0;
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
                        (view3D ? 2 * geometry.layout.depthSlotPx - 1 : 0);
        int reddish = 0;
        for (int x = plot.left; x < plot.right; ++x) {
            const QColor c = page.pixelColor(x, row);
            reddish += c.red() > 180 && c.green() < 120 ? 1 : 0;
        }
        QVERIFY2(reddish > plot.width() / 3 && reddish < plot.width() * 4 / 5,
                 qPrintable(QString::number(reddish)));
    }

    // A limit above every reading is drawn all the same: the value axis reaches it,
    // with room above its line; without limits the axis ends at the data again.
    void aLimitAboveTheDataIsDrawn() {
        LimitsWindow w(excursionsAt({10, 40}));
        const double top = w.form.chart->model().leftRange().maximum;
        const double limit = std::ceil(top * 1.5);
        w.form.document->setLimits({data::Limits{}, data::Limits{std::nullopt, limit}});
        QVERIFY(w.form.chart->model().leftRange().maximum > limit);
        const QImage screen = w.form.chart->picture();
        const chart::ChartGeometry& geometry = w.form.chart->chartGeometry();
        const chart::PixelRect plot = geometry.layout.plotArea;
        const int row = int(std::floor(geometry.left.toPixel(limit)));
        QVERIFY(row > plot.top);
        const QColor green = chart::toQColor(w.form.chart->model().series(1).colour());
        QVERIFY(pixelsOfColourOnRow(screen, row, plot.left, plot.right, green) > plot.width() / 2);
        w.form.document->setLimits({data::Limits{}, data::Limits{}});
        QCOMPARE(w.form.chart->model().leftRange().maximum, top);
    }

    // The tooltip says when the reading is beyond a limit.
    void theTooltipNamesTheLimitPassed() {
        LimitsWindow w(std::vector<double>(50, 25.0));
        w.form.document->setLimits({data::Limits{10.0, 20.0}, data::Limits{55.0, std::nullopt}});
        const chart::PixelRect plot = w.form.chart->chartGeometry().layout.plotArea;
        QTest::mouseMove(w.form.chart, QPoint(plot.left + plot.width() / 2, plot.top + 20));
        const QString text = w.form.chartReader->text();
        QVERIFY2(text.contains("\nTemperature above the high limit (20 \u00b0C)\n"),
                 qPrintable(text));
        QVERIFY2(text.contains("\nHumidity below the low limit (55 %RH)\n"), qPrintable(text));
    }

    // The statistics window counts the excursions of what the chart shows, and
    // counts them again when the limits change.
    void theStatisticsCountTheShownExcursions() {
        LimitsWindow w(excursionsAt({10, 40, 70}));
        w.form.document->setLimits({data::Limits{std::nullopt, 20.0}, data::Limits{}});
        w.form.showStatistics();
        auto field = [&](const char* name) {
            return w.form.statisticsWindow->findChild<QLabel*>(name)->text().replace(QChar(0xa0),
                                                                                     ' ');
        };
        QTRY_COMPARE(field("TemperatureExcursions"), QString("3"));
        QCOMPARE(field("TemperatureTimeAbove"), QString("6 h 0 min"));
        QCOMPARE(field("TemperatureLongestExcursion"), QString("2 h 0 min"));
        QCOMPARE(field("TemperatureFirstExcursionStart"), QString("09.12.2025 [10:00:00]"));
        QCOMPARE(field("TemperatureLimits"), QString("up to 20"));
        QCOMPARE(field("HumidityExcursions"), QString("\u2013"));
        w.form.chart->setMaxPointsPerPage(50);
        QTRY_COMPARE(field("TemperatureExcursions"), QString("2"));
        w.form.document->setLimits({data::Limits{std::nullopt, 30.0}, data::Limits{}});
        QTRY_COMPARE(field("TemperatureExcursions"), QString("0"));
        QCOMPARE(field("TemperatureLimits"), QString("up to 30"));
        // With an alarm's delay longer than each run, none is an excursion, and the
        // window says how many were left out.
        w.form.chart->setMaxPointsPerPage(0);
        w.form.document->setLimits({data::Limits{std::nullopt, 20.0, 3 * 3600}, data::Limits{}});
        QTRY_COMPARE(field("TemperatureLimits"), QString("up to 20, for 3 h 0 min or more"));
        QCOMPARE(field("TemperatureExcursions"), QString("0"));
        QCOMPARE(field("StatisticsRemarks"),
                 QString("Temperature: 3 runs beyond the limits shorter than 3 h 0 min left "
                         "out, as the limits ask."));
    }

    // Next and previous excursion put its start in the middle, keeping the width;
    // past the last they change nothing and say so.
    void theExcursionCommandsCentreTheNextStart() {
        LimitsWindow w(excursionsAt({10, 40, 70}));
        w.form.document->setLimits({data::Limits{std::nullopt, 20.0}, data::Limits{}});
        w.form.zoomIn();
        w.form.zoomIn();
        const double width = w.shown().maximum - w.shown().minimum;
        QVERIFY(w.middle() > 40 && w.middle() < 70);
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(w.middle(), 70.0);
        QCOMPARE(w.shown().maximum - w.shown().minimum, width);
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(w.middle(), 70.0);
        QVERIFY(w.form.statisticsWindow->isVisible());
        QCOMPARE(w.notice(), QString("No excursion after this one."));
        // The statistics window, active now, takes the keys too.
        QVERIFY(QTest::qWaitForWindowActive(w.form.statisticsWindow));
        QTest::keyClick(w.form.statisticsWindow->windowHandle(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w.middle(), 40.0);
        QCOMPARE(w.notice(), QString());
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));

        // The selector's text field owns the keys: they move its cursor.
        w.form.groupSelector->setText(QStringLiteral("001 002"));
        w.form.groupSelector->lineEdit()->setFocus();
        w.form.groupSelector->lineEdit()->setCursorPosition(0);
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(w.form.groupSelector->lineEdit()->cursorPosition() > 0);
        QCOMPARE(w.middle(), 40.0);
    }

    // From wherever the chart's middle lies, also left of the first reading or far
    // beyond the last, the next excursion is the first that starts right of it.
    void theNextExcursionFromAnyMiddle_data() {
        QTest::addColumn<double>("middle");
        QTest::addColumn<double>("next");
        QTest::addColumn<double>("previous");  // -1: none
        QTest::newRow("at the first excursion, which starts at reading 0") << 0.0 << 50.0 << -1.0;
        QTest::newRow("left of reading 0") << -3.7 << 0.0 << -1.0;
        QTest::newRow("just left of an excursion") << 49.6 << 50.0 << 0.0;
        QTest::newRow("a rounding short of an excursion") << 49.9999999999 << 80.0 << 0.0;
        QTest::newRow("a rounding past an excursion") << 50.0000000001 << 80.0 << 0.0;
        QTest::newRow("beyond the last reading") << 1e6 << -1.0 << 80.0;
        QTest::newRow("beyond 2 to the 64th") << 3e19 << -1.0 << 80.0;
    }
    void theNextExcursionFromAnyMiddle() {
        QFETCH(double, middle);
        QFETCH(double, next);
        QFETCH(double, previous);
        LimitsWindow w(excursionsAt({0, 50, 80}));
        w.form.document->setLimits({data::Limits{std::nullopt, 20.0}, data::Limits{}});
        // Zoomed in; or, for the farthest middles, zoomed out far and dragged there.
        const double half = std::fabs(middle) > 1e9 ? std::fabs(middle) / 2 : 20.0;
        auto showAround = [&] {
            chart::ChartAxes axes = w.form.chart->axes();
            axes.BottomAxis.fix(middle - half, middle + half);
            w.form.chart->setAxes(axes);
        };
        // Within what a double can tell apart at the width shown.
        auto isAt = [&](double expected) {
            return std::fabs(w.middle() - expected) <= std::max(1e-9, half * 1e-15);
        };
        showAround();
        QVERIFY(isAt(middle));
        w.form.nextExcursion();
        QVERIFY2(isAt(next < 0 ? middle : next), qPrintable(QString::number(w.middle(), 'g', 17)));
        QCOMPARE(w.notice(), next < 0 ? QString("No excursion after this one.") : QString());
        showAround();
        w.form.previousExcursion();
        QVERIFY2(isAt(previous < 0 ? middle : previous),
                 qPrintable(QString::number(w.middle(), 'g', 17)));
        QCOMPARE(w.notice(), previous < 0 ? QString("No excursion before this one.") : QString());
    }

    // A press never stays where it is: after zooms that leave the middle a rounding
    // away from a start (1680.9999999999998 on a group), one press goes on.
    void onePressAlwaysMoves() {
        std::vector<double> values(4000, 15.0);
        for (const std::size_t start : {1200u, 1681u * 2, 3700u}) {
            values[start] = 25.0;
        }
        std::vector<data::DtsRecord> records = hourlyReadings(values);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].Group = std::uint8_t(1 + i % 2);
        }
        LimitsWindow w(records);
        w.form.document->setLimits({data::Limits{std::nullopt, 20.0}, data::Limits{}});
        w.showView(QStringLiteral("001"), 0, 0);
        for (const bool in : {true, true, false, true, true, true}) {
            in ? w.form.zoomIn() : w.form.zoomOut();
        }
        w.form.chart->centreBottomAxisOn(1681.0);
        const double at = w.middle();
        w.press(Qt::Key_Right, Qt::ControlModifier);
        QVERIFY2(w.middle() > at + 0.5, qPrintable(QString::number(w.middle(), 'g', 17)));
        QCOMPARE(w.middle(), 1850.0);
        w.form.chart->centreBottomAxisOn(1681.0);
        w.press(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w.middle(), 600.0);
    }

    // With limits on both series, the nearer of the two next starts is the next.
    void theNearerOfBothSeriesStartsIsNext() {
        std::vector<data::DtsRecord> records = hourlyReadings(excursionsAt({60}));
        records[30].Humidity = 90.0;  // humidity's excursion first
        LimitsWindow w(records);
        w.form.document->setLimits({data::Limits{std::nullopt, 20.0}, data::Limits{30.0, 60.0}});
        w.form.zoomIn();
        w.form.chart->centreBottomAxisOn(10.0);
        w.form.nextExcursion();
        QCOMPARE(w.middle(), 30.0);
        w.form.nextExcursion();
        QCOMPARE(w.middle(), 60.0);
        w.form.previousExcursion();
        QCOMPARE(w.middle(), 30.0);
    }

    // With limits and no excursion anywhere, the notice says there is none at all.
    void noExcursionAtAllSaysSo() {
        LimitsWindow w(std::vector<double>(50, 15.0));
        w.form.document->setLimits({data::Limits{10.0, 20.0}, data::Limits{}});
        w.form.nextExcursion();
        QCOMPARE(w.notice(), QString("No excursion at all: the readings keep within the limits."));
        w.form.document->setLimits({});
        w.form.previousExcursion();
        QCOMPARE(w.notice(), QString("No limits are set: \u201cLimits\u2026\u201d sets them."));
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
        QCOMPARE(names.size(), 6);
    }
};

QTEST_MAIN(LimitsTest)
#include "LimitsTest.moc"
