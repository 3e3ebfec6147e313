// The time axis through the real window, on a logger file with what it is for: a
// three-day stop, a minute's cadence turning hourly, a clock set back in autumn and
// two equal times. The gap's columns hold no curve and carry its band, the tooltip
// says what happened, the switch is kept for the next run, and the per-reading axis
// is as it was.
#include <QLocale>
#include <QTest>
#include <cmath>

#include "ViewerFixture.h"
#include "app/ShownReadings.h"
#include "app/TimeAxis.h"
#include "ui/chart/ChartWidget.h"

using namespace testing_support;

namespace {

// Positions in the file below.
constexpr std::size_t AfterTheStop = 72;        // the first reading after three days
constexpr std::size_t ClockSetBack = 72 + 180;  // 03:00 shown as 02:00
constexpr std::size_t SameTimeAgain = 72 + 360 + 21;

std::vector<data::DtsRecord> loggerWithEverything() {
    std::vector<double> hours, temperatures;
    auto add = [&](double shown, double real) {
        hours.push_back(shown);
        temperatures.push_back(5.0 + 3.0 * std::sin(real / 24.0 * 2.0 * M_PI));
    };
    for (int i = 0; i < 72; ++i) {
        add(i, i);  // hourly for three days
    }
    for (int i = 0; i < 360; ++i) {
        const double real = 144 + i / 60.0;  // three days and an hour later, each minute
        add(real >= 147 ? real - 1 : real, real);
    }
    for (int i = 0; i < 48; ++i) {
        const double real = 150 + i;  // then hourly
        add(real - 1, real);
        if (i == 20) {
            add(real - 1, real + 0.1);  // the same time twice
        }
    }
    return fixtures::readingsAtHours(hours, temperatures);
}

bool isCurve(QRgb pixel) {
    return pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 128, 0);
}

struct TimeAxisWindow : ViewerWindow {
    FileFolder files;
    TimeAxisWindow() {
        QLocale::setDefault(QLocale::c());
        form.resize(1280, 800);
        form.loadFile(files.writeRecords(QStringLiteral("cellar.dts"), loggerWithEverything()));
    }
    // The settings file is shared with the other test programs: the switch is left
    // off, as they expect it.
    ~TimeAxisWindow() {
        if (form.timeAxisAction->isChecked()) {
            form.timeAxisAction->trigger();
        }
    }
    TimeAxisWindow(const TimeAxisWindow&) = delete;
    TimeAxisWindow& operator=(const TimeAxisWindow&) = delete;
    QImage chartImage() { return form.chart->grab().toImage(); }
    double xOf(std::size_t position) const {
        const chart::PointTimes* times = form.chart->model().pointTimes();
        return form.chart->chartGeometry().bottom.toPixel(times->at(position));
    }
};

}  // namespace

class TimeAxisTest : public QObject {
    Q_OBJECT
private slots:
    void theGapHoldsNoCurveAndCarriesItsBand() {
        TimeAxisWindow w;
        w.form.timeAxisAction->trigger();
        QVERIFY(w.form.chart->model().pointTimes() != nullptr);
        const QImage image = w.chartImage();
        const int from = static_cast<int>(std::floor(w.xOf(AfterTheStop - 1))) + 2;
        const int to = static_cast<int>(std::floor(w.xOf(AfterTheStop))) - 1;
        QVERIFY2(to - from > 100, "a three-day gap in nine days spans many columns");
        const chart::PixelRect plot = w.form.chart->chartGeometry().layout.plotArea;
        int bandPixels = 0;
        for (int x = from; x < to; ++x) {
            for (int y = plot.top; y < plot.bottom; ++y) {
                QVERIFY2(!isCurve(image.pixel(x, y)), "a curve across the gap");
                bandPixels += image.pixel(x, y) == qRgb(150, 150, 150) ? 1 : 0;
            }
        }
        QVERIFY(bandPixels > (to - from) * plot.height() / 20);
        // The hourly readings after the minutes are joined: no band between them.
        const int hourly = static_cast<int>(std::floor(w.xOf(72 + 400)));
        for (int y = plot.top; y < plot.bottom; ++y) {
            QVERIFY2(image.pixel(hourly + 1, y) != qRgb(150, 150, 150), "a band between hours");
        }
    }

    void theTooltipSaysWhatHappened() {
        TimeAxisWindow w;
        QCOMPARE(w.form.document->timeNoteAt(AfterTheStop), std::string("after a gap of 3 d 01 h"));
        QCOMPARE(w.form.document->timeNoteAt(ClockSetBack),
                 std::string("the clock was set back 59 min 00 s here"));
        QCOMPARE(w.form.document->timeNoteAt(SameTimeAgain),
                 std::string("the same time as the reading before"));
        QCOMPARE(w.form.document->timeNoteAt(ClockSetBack + 5), std::string());
        // The gaps the statistics count are the chart's bands: the stop alone.
        w.form.timeAxisAction->trigger();
        QCOMPARE(w.form.chart->model().pointTimes()->afterGaps(),
                 std::vector<std::size_t>{AfterTheStop});
        QCOMPARE(w.form.chart->model().pointTimes()->stepsBack(),
                 (std::vector<std::size_t>{ClockSetBack, SameTimeAgain}));
    }

    void thePerReadingAxisIsAsItWas() {
        TimeAxisWindow w;
        const QImage before = w.chartImage();
        w.form.timeAxisAction->trigger();
        QVERIFY(w.chartImage() != before);
        w.form.timeAxisAction->trigger();
        QVERIFY(w.form.chart->model().pointTimes() == nullptr);
        QCOMPARE(w.chartImage(), before);
    }

    void aZoomShowsTheSameReadingsOnSwitching() {
        TimeAxisWindow w;
        w.form.zoomIn();
        w.form.zoomIn();
        const data::ShownReadings zoomed =
            app::shownReadings(w.form.document->sequence(), *w.form.chart);
        w.form.timeAxisAction->trigger();
        const data::ShownReadings inTime =
            app::shownReadings(w.form.document->sequence(), *w.form.chart);
        QCOMPARE(inTime.first, zoomed.first);
        QCOMPARE(inTime.last, zoomed.last);
        w.form.timeAxisAction->trigger();
        const data::ShownReadings back =
            app::shownReadings(w.form.document->sequence(), *w.form.chart);
        QCOMPARE(back.first, zoomed.first);
        QCOMPARE(back.last, zoomed.last);
    }

    void theSwitchIsKeptForTheNextRun() {
        TimeAxisWindow w;
        QVERIFY(!w.form.timeAxisAction->isChecked());
        w.form.timeAxisAction->trigger();
        app::LoadedMeasurements measurements;
        const bool kept = app::TForm1{measurements}.timeAxisAction->isChecked();
        w.form.timeAxisAction->trigger();
        QVERIFY(kept);
    }

    void labelsAreTheReadingsOwn() {
        const double day = 38086.0 * 86'400.0;  // 09.04.2004
        QCOMPARE(app::timeAxisLabel(day + 43'200, true, ":"), std::string("09.04.2004 [12:00:00]"));
        QCOMPARE(app::timeAxisLabel(day + 43'200, false, "."), std::string("09.04.2004"));
    }
};

QTEST_MAIN(TimeAxisTest)
#include "TimeAxisTest.moc"
