// The chart as drawn: pictures of small charts, checked pixel by pixel.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>
#include <set>

#include "ui/chart/ChartPainter.h"
#include "ui/chart/model/LegendLayout.h"

namespace {

constexpr chart::Rgb Red{255, 0, 0};
constexpr chart::Rgb Green{0, 128, 0};
// Set as the style's background. Pixels inside the plot where nothing is drawn must have this
// colour.
const QColor Background(240, 240, 240);
const QSize ChartSize(579, 304);

// A fixed font and pixel size give the same text widths, and so the same layout, for every check
// below.
chart::ChartStyle testStyle() {
    chart::ChartStyle style;
    style.font = QFont(QStringLiteral("DejaVu Sans"));
    style.font.setPixelSize(11);
    style.background = Background;
    return style;
}

// A chart of temperature and humidity, both given point by point.
struct TestChart {
    chart::ChartModel model;
    // These are declared after model, so model already exists when these initialisers call
    // addSeries.
    chart::ChartSeries& temperature = model.addSeries("Temperatura", Red);
    chart::ChartSeries& humidity = model.addSeries("Vlaznost", Green);
    chart::ChartStyle style = testStyle();

    // The loop runs over temperatures' length, so humidities must hold at least as many values.
    // Both points at an index get the label "p" followed by the index.
    void fill(const std::vector<double>& temperatures, const std::vector<double>& humidities) {
        for (std::size_t i = 0; i < temperatures.size(); ++i) {
            const std::string label = "p" + std::to_string(i);
            temperature.add(temperatures[i], label, Red);
            humidity.add(humidities[i], label, Green);
        }
    }
    // The picture starts magenta, so any pixel the painter leaves alone can be counted afterwards.
    QImage image(QSize size = ChartSize) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::magenta);  // anything not drawn shows up
        QPainter painter(&picture);
        chart::ChartPainter().paint(painter, size, model, style);
        return picture;
    }
    // Built with the same model and style as image, so its scale maps name the pixels the picture
    // uses.
    chart::ChartGeometry geometry(QSize size = ChartSize) const {
        return chart::ChartPainter().geometry(size, model, style);
    }
    // The pixel row or column a value or point falls on.
    int rowOf(double value) const {
        // floor gives the pixel that holds the value's exact coordinate, which may fall between
        // pixel edges.
        return static_cast<int>(std::floor(geometry().left.toPixel(value)));
    }
    int columnOf(double index) const {
        return static_cast<int>(std::floor(geometry().bottom.toPixel(index)));
    }
};

// Marks that later marks cover are left out; the picture must be the one drawing
// every mark gives.
void expectTheImageOfEveryMarkDrawn(TestChart& chart) {
    // The first picture uses the style's default for skipping covered marks. This function leaves
    // the chart's style with skipping turned off.
    const QImage skipped = chart.image();
    chart.style.skipHiddenMarks = false;
    QCOMPARE(skipped, chart.image());
}

QColor colourOf(chart::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// How many pixels of a colour lie outside a rectangle.
int countOutside(const QImage& image, const QColor& colour, const QRect& inside) {
    // With an empty QRect nothing counts as inside, so every pixel of the colour in the image is
    // counted.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && image.pixelColor(x, y) == colour) {
                ++count;
            }
        }
    }
    return count;
}

QRect plotRect(const chart::ChartGeometry& geometry) {
    const chart::PixelRect& plot = geometry.layout.plotArea;
    // PixelRect's width and height become QRect's size, so QRect's right() and bottom() are the
    // last pixels inside.
    return QRect(plot.left, plot.top, plot.width(), plot.height());
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<double>)

class ChartPainterTest : public QObject {
    Q_OBJECT
private slots:
    // The four pixels one step outside each plot edge must be the black frame, while a pixel
    // inside is the background. A magenta count of 0 means the painter covered the whole picture.
    void inTwoDimensionsThePlotHasAFrameAndNoFill() {
        TestChart chart;
        chart.fill({10, 20, 30}, {40, 50, 60});
        const QImage image = chart.image();
        const QRect plot = plotRect(chart.geometry());
        const int middleRow = plot.top() + plot.height() / 3;
        QCOMPARE(image.pixelColor(plot.left() - 1, middleRow), QColor(Qt::black));
        QCOMPARE(image.pixelColor(plot.right() + 1, middleRow), QColor(Qt::black));
        QCOMPARE(image.pixelColor(plot.left() + 7, plot.top() - 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(plot.left() + 7, plot.bottom() + 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(plot.left() + 7, plot.top() + 3), Background);
        QCOMPARE(countOutside(image, Qt::magenta, QRect()), 0);
    }

    void anEmptyChartShowsItsLegendAndBothAxesAtZero() {
        TestChart chart;
        const chart::ChartGeometry geometry = chart.geometry();
        QCOMPARE(geometry.bottom.values().maximum, 0.0);
        QCOMPARE(geometry.left.values().maximum, 0.0);
        const QImage image = chart.image();
        // The legend's white box with a short line in each series' colour.
        const chart::LegendLayout legend = chart::layoutLegend(579, 304, {1, 1}, 1);
        QCOMPARE(image.pixelColor(legend.box.left + 1, legend.box.top + 1), QColor(Qt::white));
        int red = 0;
        int green = 0;
        // The box's top-left 30 by 40 pixels must hold exactly one symbol's width of each colour:
        // a one-pixel line per series.
        for (int y = legend.box.top; y < legend.box.top + 40; ++y) {
            for (int x = legend.box.left; x < legend.box.left + 30; ++x) {
                red += image.pixelColor(x, y) == colourOf(Red) ? 1 : 0;
                green += image.pixelColor(x, y) == colourOf(Green) ? 1 : 0;
            }
        }
        QCOMPARE(red, chart::LegendSymbolWidthPx);
        QCOMPARE(green, chart::LegendSymbolWidthPx);
    }

    void curvesTakeTheirPointsColoursAndStayInsideThePlot() {
        TestChart chart;
        // -5 lies below the value axis, which runs from 0 to the largest value, 80.
        chart.fill({-5, 10, -5, 10}, {80, 80, 80, 80});
        const chart::ChartGeometry geometry = chart.geometry();
        QCOMPARE(geometry.left.values().maximum, 80.0);
        const QImage image = chart.image();
        const QRect plot = plotRect(geometry);
        // The legend box is worked out with generous text widths of 200 and a line height of 20,
        // so its symbols fall inside the allowed area.
        const chart::LegendLayout legend = chart::layoutLegend(579, 304, {200, 200}, 20);
        QRect allowed = plot.united(
            QRect(legend.box.left, legend.box.top, legend.box.width(), legend.box.height()));
        QCOMPARE(countOutside(image, colourOf(Red), allowed), 0);
        QCOMPARE(countOutside(image, colourOf(Green), allowed), 0);
        // The highest value touches the top edge; the curve at 10 runs through its row.
        QCOMPARE(image.pixelColor(plot.center().x(), plot.top()), colourOf(Green));
        QCOMPARE(image.pixelColor(chart.columnOf(1), chart.rowOf(10)), colourOf(Red));
        // Cut off at the bottom edge where it goes below 0, a third of the way to X 1.
        QCOMPARE(image.pixelColor(chart.columnOf(1.0 / 3), plot.bottom()), colourOf(Red));
        QCOMPARE(image.pixelColor(chart.columnOf(0.1), plot.bottom()), Background);
    }

    void onePointStandsInTheMiddleWithItsLabelOnce() {
        TestChart chart;
        chart.fill({20}, {50});
        const QImage image = chart.image();
        const QRect plot = plotRect(chart.geometry());
        // A single point gives a zero-width index range, which ScaleMap puts in the middle. The
        // bottom axis then has exactly one tick below the plot.
        const int middle = chart.columnOf(0);
        QCOMPARE(middle, plot.left() + plot.width() / 2);
        QCOMPARE(image.pixelColor(middle, chart.rowOf(20)), colourOf(Red));
        int ticks = 0;
        for (int x = plot.left(); x <= plot.right(); ++x) {
            ticks += image.pixelColor(x, plot.bottom() + 3) == QColor(Qt::black) ? 1 : 0;
        }
        QCOMPARE(ticks, 1);
    }

    void marksStandCentredEightPixelsAboveTheirPoints() {
        TestChart chart;
        // Marked "1,234.5" with the default separators.
        chart.fill({1234.5, 1234.5, 1234.5}, {2000, 2000, 2000});
        chart.temperature.marks().Visible = true;
        const QImage image = chart.image();
        const int x = chart.columnOf(1);
        const int y = chart.rowOf(1234.5);
        // The joining line runs 8 pixels straight up from the point, and the box's lower edge is
        // the 9th pixel up.
        for (int up = 1; up <= 8; ++up) {
            QCOMPARE(image.pixelColor(x, y - up), QColor(Qt::black));  // the joining line
        }
        // The box's lower edge, then its inside, centred on the point.
        QCOMPARE(image.pixelColor(x, y - 9), QColor(Qt::black));
        int left = x;
        int right = x;
        // Walks outwards along the box's lower edge until it stops being black. The edges found
        // are one step past the box on each side.
        while (image.pixelColor(left, y - 9) == QColor(Qt::black)) {
            --left;
        }
        while (image.pixelColor(right, y - 9) == QColor(Qt::black)) {
            ++right;
        }
        QVERIFY(right - left > 30);
        QVERIFY(std::abs((x - left) - (right - x)) <= 1);
        // Inside the box, two pixels in from its left and one row above its lower edge, is the
        // box's pale fill.
        QCOMPARE(image.pixelColor(left + 2, y - 10), QColor(255, 255, 225));
    }

    // The box's middle pixel is the point's; a box of even width has its extra pixel
    // on the right.
    void marksOfOddAndEvenWidthsStandExactlyOverTheirPoints() {
        std::set<int> widthParities;
        // The values give labels of different lengths, so both odd and even box widths turn up.
        // The last check makes sure they did.
        for (double value : {1234.5, 1.5, 22.25, 7.0, 305.125, 99.0, 4.75, 61.0}) {
            TestChart chart;
            chart.fill({value, value, value}, {2000, 2000, 2000});
            chart.temperature.marks().Visible = true;
            const QImage image = chart.image();
            const int x = chart.columnOf(1);
            const int bottomEdge = chart.rowOf(value) - 9;
            int left = x;
            int right = x;
            while (image.pixelColor(left - 1, bottomEdge) == QColor(Qt::black)) {
                --left;
            }
            while (image.pixelColor(right + 1, bottomEdge) == QColor(Qt::black)) {
                ++right;
            }
            const int width = right - left + 1;
            // For a width of 7 the point is the 4th pixel with 3 on each side. For a width of 8
            // the point has 4 pixels to its left and 3 to its right.
            QCOMPARE(x - left, width / 2);
            widthParities.insert(width % 2);
        }
        QCOMPARE(widthParities.size(), std::size_t{2});
    }

    void inThreeDimensionsEachCurveIsABandInItsDepthSlot() {
        TestChart chart;
        chart.fill({20, 20, 20, 20}, {60, 60, 60, 60});
        chart.model.setView3D(true);
        const chart::ChartGeometry geometry = chart.geometry();
        const int slot = geometry.layout.depthSlotPx;
        QCOMPARE(slot, 8);
        QCOMPARE(geometry.layout.depthPx, 2 * slot);
        const QImage image = chart.image();
        // X 1.5 lies halfway between two points with equal values, so the curve is level there.
        const int x = chart.columnOf(1.5);
        // Humidity, in front, from depth 0; temperature, at the back, from one slot.
        for (int z = 0; z < slot; ++z) {
            QCOMPARE(image.pixelColor(x + z, chart.rowOf(60) - z), colourOf(Green));
            QCOMPARE(image.pixelColor(x + slot + z, chart.rowOf(20) - slot - z), colourOf(Red));
        }
        // The band only runs up and to the right from its front edge, so the pixel down and to the
        // left is not green.
        QVERIFY(image.pixelColor(x - 1, chart.rowOf(60) + 1) != colourOf(Green));
        // The back wall's frame, the whole depth up and to the right.
        const QRect plot = plotRect(geometry);
        // The back wall sits the full depth of two slots behind the plot's front frame, to the
        // right and above.
        QCOMPARE(image.pixelColor(plot.right() + 1 + 2 * slot, plot.center().y()),
                 QColor(Qt::black));
        QCOMPARE(image.pixelColor(plot.center().x(), plot.top() - 1 - 2 * slot), QColor(Qt::black));
    }

    // Marks write their boxes straight into the image too.
    void marksDrawTheSameThroughThePainter() {
        TestChart chart;
        chart.fill({10, 12.5, 11, 1234.5}, {30, 31, 32, 33});
        chart.temperature.marks().Visible = true;
        chart.humidity.marks().Visible = true;
        const QImage direct = chart.image();
        chart.style.writePixelsDirectly = false;
        QCOMPARE(direct, chart.image());
    }

    // Dense marks mostly cover each other; leaving out the covered ones changes
    // nothing.
    void leavingOutCoveredMarksChangesNoPixel_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("noise");
        QTest::addColumn<double>("step");    // readings in steps of this; 0: any value
        QTest::addColumn<double>("levels");  // a square wave this high; 0: none
        QTest::addColumn<QString>("view");   // "", "zoomed", "paged", "3D"
        QTest::newRow("smooth, dense") << 5000 << 0.0 << 0.0 << 0.0 << "";
        QTest::newRow("noisy, dense") << 3000 << 2.0 << 0.0 << 0.0 << "";
        QTest::newRow("noisy, very dense") << 40000 << 3.0 << 0.0 << 0.0 << "";
        QTest::newRow("sparse") << 30 << 5.0 << 0.0 << 0.0 << "";
        QTest::newRow("noisy, zoomed") << 20000 << 2.0 << 0.0 << 0.0 << "zoomed";
        QTest::newRow("smooth, paged") << 20000 << 0.0 << 0.0 << 0.0 << "paged";
        QTest::newRow("noisy, 3D") << 20000 << 2.0 << 0.0 << 0.0 << "3D";
        QTest::newRow("gaps and huge values") << 20000 << 1e6 << 0.0 << 0.0 << "";
        // A logger's readings show one or two decimals, now and then three.
        QTest::newRow("steps of 0.01, dense") << 40000 << 0.3 << 0.01 << 0.0 << "";
        QTest::newRow("steps of 0.1, very dense") << 200000 << 0.5 << 0.1 << 0.0 << "";
        QTest::newRow("steps of 0.01, 3D") << 40000 << 0.3 << 0.01 << 0.0 << "3D";
        // A heater switching: readings at two levels, each with some noise.
        QTest::newRow("two levels, dense") << 60000 << 0.2 << 0.01 << 5.5 << "";
        QTest::newRow("two levels, very dense") << 300000 << 0.2 << 0.01 << 5.5 << "";
    }
    void leavingOutCoveredMarksChangesNoPixel() {
        QFETCH(int, points);
        QFETCH(double, noise);
        QFETCH(double, step);
        QFETCH(double, levels);
        QFETCH(QString, view);
        TestChart chart;
        std::vector<double> temperatures;
        std::vector<double> humidities;
        // Readings are rounded to the step, except every 1009th one, which keeps its full value
        // like an occasional reading with more decimals.
        auto reading = [&](double value, int i) {
            if (step == 0.0 || i % 1009 == 0) {
                return value;
            }
            return std::round(value / step) * step;
        };
        for (int i = 0; i < points; ++i) {
            // sin of a large multiple of i gives noise that is the same on every run. Gaps, which
            // are NaN temperatures, come only in the 1e6 row: 40 points out of every 997.
            const double jitter = noise * std::sin(i * 12.9898);
            const bool gap = noise > 100 && i % 997 < 40;
            // The square wave switches every 15 points between levels and 0. Its -3 sin term
            // cancels the temperature's +3 sin, so with levels 5.5 the readings sit near 25.5 and
            // 20.
            const double wave =
                levels > 0 ? (i / 15 % 2 == 0 ? levels : 0.0) - 3 * std::sin(i / 200.0) : 0.0;
            temperatures.push_back(gap ? std::nan("")
                                       : reading(20 + 3 * std::sin(i / 200.0) + wave + jitter, i));
            // With no step, humidity is rounded to whole numbers, so many marks carry equal
            // labels.
            humidities.push_back(step == 0.0 ? std::round(50 + 10 * std::cos(i / 300.0) + jitter)
                                             : reading(50 + 10 * std::cos(i / 300.0) + jitter, i));
        }
        chart.fill(temperatures, humidities);
        chart.temperature.marks().Visible = true;
        chart.humidity.marks().Visible = true;
        if (view == "zoomed") {
            // This zooms into 30 % to 32 % of the points and into 15..55 on the value axis, so the
            // marks there are spread out.
            chart.model.axes().BottomAxis.fix(points * 0.3, points * 0.32);
            chart.model.axes().LeftAxis.fix(15, 55);
        } else if (view == "paged") {
            chart.model.setMaxPointsPerPage(3000);
        } else if (view == "3D") {
            chart.model.setView3D(true);
        }
        expectTheImageOfEveryMarkDrawn(chart);
    }

    // A step down: the boxes of the later, lower marks cover the lines of the higher
    // marks before the step but not the tops of their boxes, which must show.
    void marksAboveLaterBoxesStillShow() {
        const int points = 20000;
        TestChart probe;
        // The probe has the same value axis as the chart, 0 to 60, since humidity's 60 is the
        // largest value.
        probe.fill({40.0, 60.0}, {60.0, 60.0});
        double high = 40.0;
        // Raises high in steps of 0.05 until it lies at least 12 pixel rows above 40, which makes
        // the step down large enough to check.
        while (probe.rowOf(40.0) - probe.rowOf(high) < 12) {
            high += 0.05;
        }
        TestChart chart;
        std::vector<double> temperatures(points, 40.0);
        // The first half of the points are at high and the second half at 40, with a single step
        // down in the middle.
        std::fill(temperatures.begin(), temperatures.begin() + points / 2, high);
        chart.fill(temperatures, std::vector<double>(points, 60.0));
        chart.temperature.marks().Visible = true;
        expectTheImageOfEveryMarkDrawn(chart);
    }

    // Hostile values, ranges and sizes draw something and end: nothing crashes, hangs
    // or overflows (the sanitizer build runs this too).
    void extremeValuesRangesAndSizesStillDraw_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("from");  // a fixed range for both axes; NaN: automatic
        QTest::addColumn<double>("to");
        // NaN marks a row whose axes stay automatic, which the test checks with isnan.
        const double automatic = std::nan("");
        QTest::newRow("nothing to draw on") << QSize(0, 0) << automatic << automatic;
        QTest::newRow("one pixel") << QSize(1, 1) << automatic << automatic;
        QTest::newRow("tiny") << QSize(30, 12) << automatic << automatic;
        QTest::newRow("automatic") << ChartSize << automatic << automatic;
        QTest::newRow("widest range") << ChartSize << -1.7e308 << 1.7e308;
        QTest::newRow("narrow far from zero") << ChartSize << 1e10 << 1e10 + 1e-10;
        QTest::newRow("narrowest") << ChartSize << 3.0 << 3.0;
    }
    void extremeValuesRangesAndSizesStillDraw() {
        QFETCH(QSize, size);
        QFETCH(double, from);
        QFETCH(double, to);
        const double inf = std::numeric_limits<double>::infinity();
        TestChart chart;
        // Each series mixes the largest finite doubles, NaN, both infinities, a tiny value and
        // zero.
        chart.fill({1.7e308, -1.7e308, std::nan(""), inf, -inf, 5, 1e-300, 0},
                   {-1.7e308, 1.7e308, 4, std::nan(""), 5, -inf, 0, 1e300});
        chart.temperature.marks().Visible = true;
        chart.humidity.marks().Visible = true;
        if (!std::isnan(from)) {
            chart.model.axes().BottomAxis.fix(from, to);
            chart.model.axes().LeftAxis.fix(from, to);
        }
        for (bool threeD : {false, true}) {
            chart.model.setView3D(threeD);
            // The image is at least 1 by 1, while paint is given the row's size as it stands, 0 by
            // 0 included.
            QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            QPainter painter(&image);
            chart::ChartPainter().paint(painter, size, chart.model, chart.style);
        }
        // Getting here without a crash or hang is most of the check. The value axis's top must
        // also come out finite.
        QVERIFY(std::isfinite(chart.model.leftRange().maximum));
    }

    // Labels of huge values take the exponent form, so the value axis's column stays
    // narrow and the plot keeps its width at the window's first size.
    void hugeValuesLeaveThePlotItsWidth_data() {
        QTest::addColumn<double>("largest");
        QTest::newRow("ordinary") << 100.0;
        QTest::newRow("1e15") << 1e15;
        QTest::newRow("1e70") << 1e70;
        QTest::newRow("largest double") << std::numeric_limits<double>::max();
    }
    void hugeValuesLeaveThePlotItsWidth() {
        QFETCH(double, largest);
        TestChart chart;
        // Both axes here are fixed to plus and minus the largest value. The same chart with 100 is
        // the measure against which the plot's width is compared.
        chart.fill({20, largest}, {-largest, 40});
        chart.model.axes().LeftAxis.fix(-largest, largest);
        TestChart ordinary;
        ordinary.fill({20, 100}, {-100, 40});
        ordinary.model.axes().LeftAxis.fix(-100, 100);
        const int width = chart.geometry().layout.plotArea.width();
        const int ordinaryWidth = ordinary.geometry().layout.plotArea.width();
        // "-1.798E+308" and "-800,000,000,000,000" are wider than "-100", but not by
        // much of the plot.
        QVERIFY2(width >= ordinaryWidth * 3 / 4,
                 qPrintable(QString("%1 of %2").arg(width).arg(ordinaryWidth)));
    }

    void quickRulesDrawTheImageOfThePlainOnes_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<double>("zoomFrom");  // < 0: not zoomed
        QTest::addColumn<double>("zoomTo");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<QSize>("size");
        // pattern 0 is two smooth waves. pattern 1 adds jitter and a NaN temperature at every
        // index where i % 997 is 5. A negative zoomFrom leaves the axes automatic.
        QTest::newRow("full file") << 65535 << 0 << 0 << -1.0 << 0.0 << false << QSize(1280, 800);
        QTest::newRow("noise with gaps") << 20000 << 1 << 0 << -1.0 << 0.0 << false << ChartSize;
        QTest::newRow("zoomed") << 20000 << 1 << 0 << 1500.5 << 1720.25 << false << ChartSize;
        QTest::newRow("paged") << 20000 << 0 << 40 << -1.0 << 0.0 << false << ChartSize;
        QTest::newRow("short page") << 5 << 1 << 10 << -1.0 << 0.0 << false << ChartSize;
        QTest::newRow("3D") << 65535 << 1 << 0 << -1.0 << 0.0 << true << QSize(800, 500);
        QTest::newRow("narrow") << 3000 << 0 << 0 << -1.0 << 0.0 << false << QSize(150, 120);
    }
    void quickRulesDrawTheImageOfThePlainOnes() {
        QFETCH(int, points);
        QFETCH(int, pattern);
        QFETCH(int, perPage);
        QFETCH(double, zoomFrom);
        QFETCH(double, zoomTo);
        QFETCH(bool, threeD);
        QFETCH(QSize, size);
        TestChart chart;
        std::vector<double> temperatures;
        std::vector<double> humidities;
        for (int i = 0; i < points; ++i) {
            const double wave = std::sin(i / 300.0);
            // The fractional part of this large sine product lies in [0, 1), so jitter falls
            // between 0 and 10.
            const double noise = std::sin(i * 12.9898) * 43758.5453;
            const double jitter = pattern == 1 ? 10 * (noise - std::floor(noise)) : 0.0;
            temperatures.push_back(pattern == 1 && i % 997 == 5 ? std::nan("")
                                                                : 20 + 5 * wave + jitter);
            humidities.push_back(60 - 15 * wave + jitter);
        }
        chart.fill(temperatures, humidities);
        chart.model.setMaxPointsPerPage(perPage);
        chart.model.setView3D(threeD);
        if (zoomFrom >= 0) {
            chart.model.axes().BottomAxis.fix(zoomFrom, zoomTo);
            chart.model.axes().LeftAxis.fix(15, 40);
        }
        // The first picture uses the style's defaults. The second turns off quick curves, quick
        // labels and direct pixel writes, and the two must match pixel for pixel.
        const QImage quick = chart.image(size);
        chart.style.quickCurves = false;
        chart.style.quickLabels = false;
        chart.style.writePixelsDirectly = false;
        const QImage plain = chart.image(size);
        QCOMPARE(quick, plain);
    }
};

QTEST_MAIN(ChartPainterTest)
#include "ChartPainterTest.moc"
