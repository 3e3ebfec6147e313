// "Copy chart" and "Save chart as…" through the real window: the clipboard holds
// the screen's pixels; PNG, SVG and PDF files, read back by Qt, rsvg-convert and
// pdftoppm, show the curves where the screen shows them, in every view.
#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <climits>
#include <cmath>
#include <thread>

#include "ViewerFixture.h"
#include "app/ChartFiles.h"
#include "app/ErrorDisplay.h"
#include "app/PaintingThreads.h"
#include "ui/chart/ChartPictures.h"

using namespace testing_support;
using fixtures::reading;

namespace {

// A day of a logger's readings: a smooth temperature, a noisy humidity.
std::vector<data::DtsRecord> loggerDay(int count) {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        const double noise = std::sin(i * 12.9898) * 43758.5453;
        records.push_back(
            reading(18 + 6 * std::sin(6.283 * t), 55 + 8 * (noise - std::floor(noise)),
                    static_cast<std::uint8_t>(1 + i % 2), 46000 + i / 1440, (i % 1440) / 1440.0));
    }
    return records;
}

// For each column, the topmost and bottommost row a colour takes; -1 where it
// takes none. A picture drawn larger is read at the screen's scale.
struct ColourRows {
    std::vector<int> top, bottom;
};

ColourRows rowsOf(const QImage& picture, QRgb colour, int scale, QSize screen) {
    ColourRows rows{std::vector<int>(screen.width(), -1), std::vector<int>(screen.width(), -1)};
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // A pixel of the colour, or one blended at least a third of the way into it from
    // a light background: the curves' own channel stands out from the others.
    auto near = [colour](QRgb p) {
        if (colour == qRgb(255, 0, 0)) {
            return qRed(p) - std::max(qGreen(p), qBlue(p)) > 60;
        }
        return qGreen(p) - std::max(qRed(p), qBlue(p)) > 40;
    };
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (!near(image.pixel(x, y))) {
                continue;
            }
            const int column = x / scale;
            const int row = y / scale;
            if (column >= screen.width()) {
                continue;
            }
            if (rows.top[column] < 0 || row < rows.top[column]) {
                rows.top[column] = row;
            }
            rows.bottom[column] = std::max(rows.bottom[column], row);
        }
    }
    return rows;
}

// Whether a picture shows a colour where the screen does. A line one pixel wide
// reaches half a pixel into the columns beside it, so each column of the picture
// must cover the screen's rows there and stay within those of the screen's column
// and its neighbours, two pixels either way; one column in fifty may miss. Where
// marks cover a curve on the screen, its line may show a sliver beside a mark's,
// so there it need only cover.
QString compareRows(const ColourRows& screen, const ColourRows& picture, bool marksShown) {
    const int width = static_cast<int>(screen.top.size());
    int columns = 0, misses = 0;
    QString firstMisses;
    for (int c = 0; c < width; ++c) {
        int highest = INT_MAX, lowest = -1;
        for (int n = std::max(0, c - 1); n <= std::min(width - 1, c + 1); ++n) {
            if (screen.top[n] >= 0) {
                highest = std::min(highest, screen.top[n]);
                lowest = std::max(lowest, screen.bottom[n]);
            }
        }
        const bool onScreen = screen.top[c] >= 0;
        const bool inPicture = picture.top[c] >= 0;
        if (!onScreen && (!inPicture || marksShown)) {
            continue;
        }
        ++columns;
        const bool covers = !onScreen || (inPicture && picture.top[c] <= screen.top[c] + 2 &&
                                          picture.bottom[c] >= screen.bottom[c] - 2);
        const bool within =
            !inPicture || marksShown ||
            (lowest >= 0 && picture.top[c] >= highest - 2 && picture.bottom[c] <= lowest + 2);
        if (!covers || !within) {
            ++misses;
            if (misses <= 3) {
                firstMisses += QStringLiteral(" column %1: rows %2-%3, screen %4-%5;")
                                   .arg(c)
                                   .arg(picture.top[c])
                                   .arg(picture.bottom[c])
                                   .arg(screen.top[c])
                                   .arg(screen.bottom[c]);
            }
        }
    }
    if (misses > columns / 50) {
        return QStringLiteral("%1 of %2 columns differ:%3")
            .arg(misses)
            .arg(columns)
            .arg(firstMisses);
    }
    return QString();
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage rendered(const QString& program, const QStringList& arguments, const QString& output) {
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        return QImage();
    }
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120'000);
    return QImage(output);
}

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);

struct PictureWindow : ViewerWindow {
    FileFolder files;
    explicit PictureWindow(int records = 3000) {
        form.resize(900, 600);
        form.loadFile(files.writeRecords(QStringLiteral("hall.dts"), loggerDay(records)));
        QCoreApplication::processEvents();
    }
    void setView(const QString& view) {
        if (view.contains(QLatin1String("marks"))) {
            form.marksBox->click();
        }
        if (view.contains(QLatin1String("3D"))) {
            form.view3DBox->click();
        }
        if (view.contains(QLatin1String("zoomed"))) {
            form.zoomIn();
            form.zoomIn();
        }
        if (view.contains(QLatin1String("group"))) {
            form.groupSelector->setText(QStringLiteral("002"));
            form.filterGroup();
        }
        QCoreApplication::processEvents();
    }
    QImage screen() { return form.chart->grab().toImage(); }
};

void addViews() {
    QTest::addColumn<QString>("view");
    for (const char* view : {"plain", "marks", "3D", "zoomed group", "3D marks zoomed"}) {
        QTest::newRow(view) << QString::fromLatin1(view);
    }
}

}  // namespace

class ChartPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // The clipboard gets the screen's own pixels, without the pointer's reading line.
    void copyPutsTheScreensPixelsOnTheClipboard_data() { addViews(); }
    void copyPutsTheScreensPixelsOnTheClipboard() {
        QFETCH(QString, view);
        PictureWindow w;
        w.setView(view);
        const QImage screen = w.screen();
        const QPoint middle = w.form.chart->chartGeometry().layout.plotArea.left > 0
                                  ? w.form.chart->rect().center()
                                  : QPoint();
        QTest::mouseMove(w.form.chart, middle);  // the reading line shows on the screen
        w.press(Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 screen.convertToFormat(QImage::Format_RGB32));
    }

    // Each format shows both curves where the screen shows them.
    void everyFormatShowsTheCurvesWhereTheScreenDoes_data() { addViews(); }
    void everyFormatShowsTheCurvesWhereTheScreenDoes() {
        QFETCH(QString, view);
        PictureWindow w;
        w.setView(view);
        const QImage screen = w.screen();
        const QSize size = screen.size();

        const QString png = w.files.path(QStringLiteral("chart.png"));
        const QString svg = w.files.path(QStringLiteral("chart.svg"));
        const QString pdf = w.files.path(QStringLiteral("chart.pdf"));
        w.form.saveChartTo(png, 0);
        w.form.saveChartTo(svg, 0);  // the name's extension decides
        w.form.saveChartTo(pdf, 0);
        const QImage fromPng(png);
        QCOMPARE(fromPng.size(), size * chart::PngScale);
        const QImage fromSvg = rendered(QStringLiteral("rsvg-convert"),
                                        {svg, QStringLiteral("-o"), svg + ".png"}, svg + ".png");
        QCOMPARE(fromSvg.size(), size);
        const QImage fromPdf =
            rendered(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, pdf},
                     pdf + ".png");
        QCOMPARE(fromPdf.size(), size);

        for (const QRgb colour : {Red, Green}) {
            const ColourRows onScreen = rowsOf(screen, colour, 1, size);
            const struct {
                const char* name;
                QImage image;
                int scale;
            } pictures[] = {{"PNG", fromPng, 2}, {"SVG", fromSvg, 1}, {"PDF", fromPdf, 1}};
            for (const auto& picture : pictures) {
                // Readers smooth the edges of vector pictures, which blurs the curves'
                // slivers between the marks' lines; there the PNG stands for them.
                if (view.contains(QLatin1String("marks")) && picture.scale == 1) {
                    continue;
                }
                const QString differs =
                    compareRows(onScreen, rowsOf(picture.image, colour, picture.scale, size),
                                view.contains(QLatin1String("marks")));
                QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1, colour %2: %3")
                                                           .arg(picture.name)
                                                           .arg(colour, 0, 16)
                                                           .arg(differs)));
            }
        }
    }

    // Vector files hold curves as paths and texts as text; their size follows the
    // plot's width, not the number of points.
    void vectorFilesHoldPathsAndTextsNotPoints() {
        QByteArray small, large;
        for (int records : {20'000, 400'000}) {
            PictureWindow w(records);
            const QByteArray svg =
                app::chartFileBytes(*w.form.chart, app::ChartFormat::Svg, QStringLiteral("hall"));
            QVERIFY(svg.contains("<path"));
            QVERIFY(svg.contains("<text"));
            QVERIFY(svg.contains("Temperatura"));
            QVERIFY(!svg.contains("<image"));
            (records == 20'000 ? small : large) = svg;
            // Value marks are texts too.
            w.form.marksBox->click();
            const QString lastValue =
                QString::number(w.measurements.MeasurementStore->Humidity(records), 'f', 3);
            for (const app::ChartFormat format : {app::ChartFormat::Svg, app::ChartFormat::Pdf}) {
                const QString file = w.files.path(QStringLiteral("marks"));
                QFile out(file);
                out.open(QIODevice::WriteOnly);
                out.write(app::chartFileBytes(*w.form.chart, format, QStringLiteral("hall")));
                out.close();
                const QString text =
                    format == app::ChartFormat::Svg
                        ? QString::fromUtf8(app::chartFileBytes(*w.form.chart, format, {}))
                        : run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
                QVERIFY2(text.contains(lastValue), qPrintable(lastValue));
            }
        }
        QVERIFY2(large.size() < small.size() * 5 / 4,
                 qPrintable(QStringLiteral("%1 bytes for 20,000 points, %2 for 400,000")
                                .arg(small.size())
                                .arg(large.size())));
    }

    // A PNG is made on the window's own thread: it never waits for Qt's thread pool,
    // which a thread limit may leave without a thread for good. Here the pool's one
    // thread is taken for as long as the save lasts.
    void aPngNeedsNoOtherThread() {
        PictureWindow w;
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore taken, letGo, saved;
        pool->start([&] {
            taken.release();
            letGo.acquire();
        });
        taken.acquire();
        // Should the save wait for the pool, the pool is let go after a while, so
        // that the test goes on to fail.
        std::atomic<bool> waited{false};
        std::thread watch([&] {
            waited = !saved.tryAcquire(1, 20'000);
            letGo.release();
        });
        const QString png = w.files.path(QStringLiteral("chart.png"));
        w.form.saveChartTo(png, 0);
        saved.release();
        watch.join();
        pool->waitForDone();
        pool->setMaxThreadCount(threads);
        QVERIFY2(!waited, "the save waited for the thread pool");
        QCOMPARE(QImage(png).size(), w.form.chart->size() * chart::PngScale);
    }

    // Qt's painting hands large fills to its global thread pool and waits for them;
    // the pool's threads are started at once and kept, so that a thread limit
    // reached later never leaves a paint waiting for a thread that cannot start
    // (as the file dialog's did under one).
    void paintingKeepsItsThreads() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int kept = app::keepPaintingThreads();
        QVERIFY(kept >= 1);
        QCOMPARE(pool->maxThreadCount(), kept);
        QCOMPARE(pool->expiryTimeout(), -1);
        // More work than threads waits for those, and all of it is done.
        QSemaphore done;
        for (int i = 0; i < 20; ++i) {
            pool->start([&done] { done.release(); });
        }
        QVERIFY(done.tryAcquire(20, 60'000));
    }

    // With no file descriptor left, a PNG save fails with a message, not the end of
    // the program (a thread started for a conversion needs descriptors of its own,
    // and ends the program where it finds none).
    void aPngWithNoDescriptorLeftSaysSo() {
        PictureWindow w(500);
        const QString png = w.files.path(QStringLiteral("chart.png"));
        rlimit saved{};
        ::getrlimit(RLIMIT_NOFILE, &saved);
        rlimit low = saved;
        low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 1024);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> taken;
        for (int descriptor = ::dup(0); descriptor >= 0; descriptor = ::dup(0)) {
            taken.push_back(descriptor);
        }
        // Only kept while no descriptor is left: looking into it may want one (the
        // sanitizers' type checks do).
        std::exception_ptr failure;
        try {
            w.form.saveChartTo(png, 0);
        } catch (...) {
            failure = std::current_exception();
        }
        for (const int descriptor : taken) {
            ::close(descriptor);
        }
        ::setrlimit(RLIMIT_NOFILE, &saved);
        QString message;
        try {
            if (failure) {
                std::rethrow_exception(failure);
            }
        } catch (const std::exception& thrown) {
            message = QString::fromUtf8(thrown.what());
        }
        QCOMPARE(message, QStringLiteral("Cannot save \"%1\": Too many open files").arg(png));
        QVERIFY(!QFileInfo::exists(png));
    }

    // The save dialog's chosen type decides for a name without a known extension,
    // and a failure leaves the old file as it was.
    void theChosenTypeDecidesAndAFailureKeepsTheOldFile() {
        PictureWindow w(500);
        const QString svgNamed = w.files.path(QStringLiteral("chart.drawing"));
        w.form.saveChartTo(svgNamed, 1);
        QFile saved(svgNamed);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("<svg"));

        const QString taken = w.files.path(QStringLiteral("taken.png"));
        QDir().mkpath(taken);
        const MessageBoxCloser box;
        app::runGuarded([&] { w.form.saveChartTo(taken, 0); });
        QCOMPARE(box.shown().text,
                 QStringLiteral("Cannot save \"%1\": Is a directory.").arg(taken));
        QVERIFY(QFileInfo(taken).isDir());
    }
};

QTEST_MAIN(ChartPicturesTest)
#include "ChartPicturesTest.moc"
