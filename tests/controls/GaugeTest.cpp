/*
 * Tests controls::GaugeRange, which holds a minimum, a maximum and a progress and turns them into
 * a whole percent, and the Gauge widget that draws it. The setters return a bool. For a limit it
 * is false when that value is already set, and the tests count a draw each time setProgress
 * returns true. Limits that pass the progress pull it along. Limits that would cross each other
 * throw std::runtime_error and leave the range as it was. The widget test counts paint events to
 * check that an immediate redraw happens only when the whole percent changes.
 */
#include <QTest>
#include <stdexcept>
#include <vector>

#include "data/GroupFilter.h"
#include "ui/controls/Gauge.h"

using controls::GaugeRange;

// Counts the times the gauge draws itself.
class CountingGauge : public controls::Gauge {
public:
    // Public so the test can read the count before and after a run of updates.
    int paints = 0;

protected:
    // Counts first, then forwards to the base class so the gauge still draws; every paint event
    // the widget receives is counted.
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        controls::Gauge::paintEvent(event);
    }
};

// Each private slot runs as one test; a slot ending in _data fills the rows that QFETCH reads in
// the slot of the same name.
class GaugeTest : public QObject {
    Q_OBJECT
private slots:
    // The group filter reports its progress every half percent; a gauge set from
    // those reports draws what a gauge set at every slot draws.
    void halfPercentReportsDrawWhatEveryStepDraws_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("startProgress");  // where the bar stood before the pass
        for (int total : {0, 1, 3, 7, 99, 100, 101, 999, 1000, 1001, 65'535, 1'000'003}) {
            QTest::addRow("%d", total) << total << 20;
        }
        QTest::addRow("from 0") << 1000 << 0;
        QTest::addRow("from the end") << 1000 << 1000;
    }
    void halfPercentReportsDrawWhatEveryStepDraws() {
        QFETCH(int, total);
        QFETCH(int, startProgress);
        // Raises the maximum to at least startProgress so setProgress stores it unclamped, then
        // lowers the maximum to total, which pulls the progress down: with start 20, total 7
        // starts at 7 and total 0 starts at 0, while "from the end" starts at 1000.
        auto freshRange = [&] {
            GaugeRange range;
            range.setMaxValue(std::max(total, startProgress));
            range.setProgress(startProgress);
            range.setMaxValue(total);
            range.setMinValue(0);
            return range;
        };
        GaugeRange every = freshRange();
        GaugeRange throttled = freshRange();
        std::vector<int> drawnEvery, drawnThrottled;
        // Reference run: every slot from 1 to total is offered, and a percent is recorded whenever
        // setProgress returns true.
        for (int progress = 1; progress <= total; ++progress) {
            if (every.setProgress(progress)) {
                drawnEvery.push_back(every.percent());
            }
        }
        // The store gets total default records; the slots that slotsOfGroup passes to its callback
        // drive the second range, and both its list of draws and its final percent must match the
        // reference run.
        data::MeasurementStore store;
        store.reserve(static_cast<std::size_t>(total));
        for (int i = 0; i < total; ++i) {
            store.append(data::DtsRecord{});
        }
        data::slotsOfGroup(store, "000", [&](std::int32_t slot) {
            if (throttled.setProgress(slot)) {
                drawnThrottled.push_back(throttled.percent());
            }
        });
        QCOMPARE(drawnThrottled, drawnEvery);
        QCOMPARE(throttled.percent(), every.percent());
    }

    void startsAtTwentyOfHundred() {
        const GaugeRange range;
        QCOMPARE(range.MinValue(), 0);
        QCOMPARE(range.MaxValue(), 100);
        QCOMPARE(range.Progress(), 20);
        QCOMPARE(range.percent(), 20);
    }

    void percentages_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("storedProgress");
        // Equal limits of 0 and 0 clamp progress 5 to 0 and show 0 percent.
        QTest::newRow("equal limits show 0%") << 0 << 5 << 0 << 0;
        // The percent is truncated, not rounded: 2 of 3 is 66.67 and shows 66.
        QTest::newRow("one of three") << 3 << 1 << 33 << 1;
        QTest::newRow("two of three") << 3 << 2 << 66 << 2;
        QTest::newRow("three of three") << 3 << 3 << 100 << 3;
        QTest::newRow("clamped above") << 3 << 9 << 100 << 3;
        QTest::newRow("clamped below") << 3 << -4 << 0 << 0;
        // 2147483646 × 100 overflows a 32-bit int, so the expected 99 checks that the percent is
        // computed without that overflow.
        QTest::newRow("huge maximum") << 2147483647 << 2147483646 << 99 << 2147483646;
    }
    void percentages() {
        QFETCH(int, maximum);
        QFETCH(int, progress);
        QFETCH(int, percent);
        QFETCH(int, storedProgress);
        GaugeRange range;
        range.setMaxValue(maximum);
        range.setMinValue(0);
        range.setProgress(progress);
        QCOMPARE(range.percent(), percent);
        QCOMPARE(range.Progress(), storedProgress);
    }

    void limitsMoveTheProgress() {
        GaugeRange range;  // progress 20
        // Lowering the maximum to 10 pulls the progress from 20 down to 10; raising the minimum to
        // 5 or 8 still returns true, although the progress stays where it is.
        QVERIFY(range.setMaxValue(10));
        QCOMPARE(range.Progress(), 10);
        QVERIFY(range.setMinValue(5));
        QVERIFY(range.setMinValue(8));
        QCOMPARE(range.Progress(), 10);
        QVERIFY(range.setMaxValue(50));
        // A minimum of 30, above the progress of 10, pulls the progress up to 30.
        QVERIFY(range.setMinValue(30));
        QCOMPARE(range.Progress(), 30);
        QVERIFY(!range.setMinValue(30));  // its current value: nothing happens
        QVERIFY(!range.setMaxValue(50));
    }

    void limitsAcrossEachOtherAreRefused() {
        GaugeRange range;
        range.setMaxValue(100);
        range.setMinValue(0);
        // Returns the message of a std::runtime_error, or "accepted" when the setter returns
        // normally; other exception types pass through.
        auto messageOf = [](auto set) -> QString {
            try {
                set();
            } catch (const std::runtime_error& failure) {
                return failure.what();
            }
            return "accepted";
        };
        // Each message gives the range the other limit allows; after both refusals the limits
        // still read 0 and 100.
        QCOMPARE(messageOf([&] { range.setMaxValue(-1); }),
                 QString("Value must be between 1 and 2147483647"));
        QCOMPARE(messageOf([&] { range.setMinValue(101); }),
                 QString("Value must be between -2147483647 and 99"));
        QCOMPARE(range.MaxValue(), 100);
        QCOMPARE(range.MinValue(), 0);
        // A maximum equal to the minimum is accepted.
        QCOMPARE(messageOf([&] { range.setMaxValue(0); }), QString("accepted"));
    }

    void redrawsAtOnceOnlyWhenTheWholePercentChanges() {
        CountingGauge gauge;
        gauge.resize(201, 25);
        gauge.show();
        // Waits until the window is exposed so that redraws actually reach paintEvent.
        QVERIFY(QTest::qWaitForWindowExposed(&gauge));
        gauge.setMaxValue(1000);
        gauge.setMinValue(0);
        gauge.setProgress(0);
        const int before = gauge.paints;
        // No event loop runs here: every paint counted is an immediate redraw.
        for (int progress = 1; progress <= 1000; ++progress) {
            gauge.setProgress(progress);
        }
        // 1000 steps over the range 0 to 1000 change the whole percent once every 10 steps, which
        // gives 100 paints.
        QCOMPARE(gauge.paints - before, 100);
        // Setting the same progress again changes no percent and draws nothing.
        gauge.setProgress(1000);
        QCOMPARE(gauge.paints - before, 100);
    }
};

// QTEST_MAIN supplies main() with the application object the widgets need; the .moc include is
// required because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(GaugeTest)
#include "GaugeTest.moc"
