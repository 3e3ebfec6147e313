// The curves read the store in place and make labels on request; copying every
// point with its label (CopiedCurves.h) is the plain way to the same curves. Both
// must show the same points, labels, colours, ranges and pixels, for a whole file
// and for a group.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "CopiedCurves.h"
#include "app/CurvePoints.h"
#include "data/DtsFixtures.h"
#include "data/DtsLoader.h"
#include "data/GroupFilter.h"
#include "ui/chart/ChartWidget.h"
#include "ui/chart/LineSeries.h"

namespace {

// A logger's readings with gaps, huge values and three groups.
app::SharedStore loggerStore() {
    // Builds 3000 readings ten minutes apart: 144 make a day, so reading 260 falls on day 46084 at
    // 116/144 of it. The group runs 1, 2, 3 in blocks of 250 readings; reading 260 is in group 2.
    // Readings 0, 701, 1402, 2103 and 2804 get a NaN temperature, and reading 1500 gets infinity.
    std::vector<data::DtsRecord> records;
    const double inf = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3000; ++i) {
        const double noise = std::sin(i * 12.9898);
        double temperature = 21 + 3 * std::sin(i / 144.0 * 6.283) + noise;
        if (i % 701 == 0) {
            temperature = std::nan("");
        } else if (i == 1500) {
            temperature = inf;
        }
        records.push_back(fixtures::reading(temperature, 55 - 10 * noise,
                                            static_cast<std::uint8_t>(1 + i / 250 % 3),
                                            46083 + i / 144, (i % 144) / 144.0));
    }
    // The records go to bytes and back through the loader, so the store holds what loading a file
    // would give.
    fixtures::MemorySource source(fixtures::dtsBytes(records));
    data::LoadedFile file =
        data::readDtsRecords(source, static_cast<std::int32_t>(records.size()), nullptr);
    return std::make_shared<const data::MeasurementStore>(std::move(file.store));
}

// Holds two series set up the same way for each side, at a fixed size, so their images can be
// compared pixel for pixel.
struct Chart {
    chart::ChartWidget widget;
    chart::LineSeries* temperature =
        widget.addSeries("Series1", "Temperatura", app::TemperatureRed, chart::MarkStyle::Value);
    chart::LineSeries* humidity =
        widget.addSeries("Series2", "Vlaznost", app::HumidityGreen, chart::MarkStyle::Value);

    Chart() { widget.resize(700, 420); }
    // Draws the widget into an RGB32 image of its own size.
    QImage image() const {
        QImage picture(widget.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        widget.renderTo(painter, picture.size());
        return picture;
    }
};

// Compares bit patterns so that a NaN matches a NaN, which == would reject.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

class SharedCurvesTest : public QObject {
    Q_OBJECT
private slots:
    // "9" names a group outside the store's groups 1 to 3, so both sides get the same chosen
    // slots, whatever they hold.
    void sharedCurvesShowWhatCopiesShow_data() {
        QTest::addColumn<QString>("group");  // empty: the whole file
        QTest::newRow("whole file") << QString();
        QTest::newRow("group 002") << "002";
        QTest::newRow("no match") << "9";
    }
    void sharedCurvesShowWhatCopiesShow() {
        QFETCH(QString, group);
        const app::SharedStore store = loggerStore();
        std::vector<std::int32_t> chosen;
        // Slots are 1-based, from 1 up to RecordCount.
        if (group.isEmpty()) {
            for (std::int32_t slot = 1; slot <= store->RecordCount(); ++slot) {
                chosen.push_back(slot);
            }
        } else {
            chosen = data::slotsOfGroup(*store, group.toStdString(), nullptr);
        }
        Chart shared;
        Chart copied;
        // The shared side reads the store through one of two paths, chosen by whether a group is
        // set. The copied side always copies the same chosen slots, so both must show the same
        // curves.
        if (group.isEmpty()) {
            app::showCurves(app::pointsOfAllRecords(store, ":"), *shared.temperature,
                            *shared.humidity);
        } else {
            app::showCurves(
                app::pointsOfSlots(store, std::make_shared<const std::vector<std::int32_t>>(chosen),
                                   ":"),
                *shared.temperature, *shared.humidity);
        }
        testing_support::copySlots(*store, chosen, *copied.temperature, *copied.humidity, ":");

        // Each series pair is checked point by point for values, labels and colours, then for its
        // non-finite points and largest finite value.
        for (auto [mine, theirs] : {std::pair{shared.temperature, copied.temperature},
                                    std::pair{shared.humidity, copied.humidity}}) {
            const chart::ChartSeries& a = mine->points();
            const chart::ChartSeries& b = theirs->points();
            QCOMPARE(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                QVERIFY(sameBits(a.value(i), b.value(i)));
                QCOMPARE(a.label(i), b.label(i));
                QVERIFY(a.pointColour(i) == b.pointColour(i));
            }
            QCOMPARE(a.nonFiniteIndices(), b.nonFiniteIndices());
            QCOMPARE(a.hasFiniteValue(), b.hasFiniteValue());
            QCOMPARE(a.largestFiniteValue(), b.largestFiniteValue());
        }
        QCOMPARE(shared.widget.model().leftRange().maximum,
                 copied.widget.model().leftRange().maximum);
        QCOMPARE(shared.image(), copied.image());

        // Marks, 3D, a page and a zoom draw the same too.
        for (Chart* chart : {&shared, &copied}) {
            // Both charts get the same changes in the same order before the next image comparison.
            chart->temperature->setMarksVisible(true);
            chart->humidity->setMarksVisible(true);
            chart->widget.setView3D(true);
            chart->widget.setMaxPointsPerPage(400);
        }
        QCOMPARE(shared.image(), copied.image());
        for (Chart* chart : {&shared, &copied}) {
            chart::ChartAxes axes = chart->widget.axes();
            // The bottom axis is fixed to points 100 to 180, as a zoom would fix it, and set back
            // on each chart.
            axes.BottomAxis.fix(100, 180);
            chart->widget.setAxes(axes);
        }
        QCOMPARE(shared.image(), copied.image());
    }

    // The store outlives the load that made it for as long as a curve shows it.
    void aCurveKeepsItsStoreAlive() {
        Chart chart;
        // The weak pointer watches the store without keeping it alive.
        std::weak_ptr<const data::MeasurementStore> watched;
        {
            const app::SharedStore store = loggerStore();
            watched = store;
            app::showCurves(app::pointsOfAllRecords(store, ":"), *chart.temperature,
                            *chart.humidity);
        }
        // The only named owner is gone at the end of the block, so the store lives on only through
        // the curves.
        QVERIFY(!watched.expired());
        // Reading 0 has a NaN temperature but still gets a label.
        QCOMPARE(chart.temperature->points().label(0), std::string("02.03.2026 [00:00:00]"));
        // Both curves are cleared before the check, because either one may hold the store.
        chart.temperature->clear();
        chart.humidity->clear();
        QVERIFY(watched.expired());
    }
};

QTEST_MAIN(SharedCurvesTest)
#include "SharedCurvesTest.moc"
