#pragma once
// The real window, shown headless, with helpers to write DTS files, drive the file
// dialog and compare everything a load can change.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "ModalDriver.h"
#include "app/MainWindow.h"
#include "app/ShownReadings.h"
#include "data/DtsFixtures.h"
#include "data/ThreadLimit.h"

namespace testing_support {

inline QList<int> slotsFrom(int first, int last, int step = 1) {
    QList<int> run;
    for (int slot = first; slot <= last; slot += step) {
        run << slot;
    }
    return run;
}

// The views a user makes of 42 readings whose groups repeat three by three (the
// second of each three in group 002), and the slots the chart then shows: what
// the export writes and the statistics describe.
inline void shownViewRows() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<int>("pointsPerPage");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("all") << QString() << 0 << 0 << slotsFrom(1, 42);
    QTest::newRow("one group") << QStringLiteral("002") << 0 << 0 << slotsFrom(2, 42, 3);
    // Two zooms by 110 keep the middle 64 percent of 0..41: 7.38 to 33.62.
    QTest::newRow("zoomed") << QString() << 2 << 0 << slotsFrom(9, 34);
    QTest::newRow("paged") << QString() << 0 << 5 << slotsFrom(1, 5);
    QTest::newRow("no match") << QStringLiteral("077") << 0 << 0 << QList<int>();
}

using fixtures::ThreadLimit;

// Settings a window keeps between runs (the limits) go to a test folder and start
// empty for each window, whatever the user running the tests has set.
struct SettingsSandbox {
    SettingsSandbox() {
        QStandardPaths::setTestModeEnabled(true);
        const QString file = app::LimitSettings().fileName();
        QFileInfo(file).dir().mkpath(QStringLiteral("."));
        QFile::setPermissions(QFileInfo(file).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(file);
        QDir(file).removeRecursively();  // a folder in its place, from a test before
    }
};

struct ViewerWindow {
    SettingsSandbox settings;
    app::LoadedMeasurements measurements;
    app::TForm1 form{measurements};

    ViewerWindow() {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            qWarning("the window did not become active");
        }
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
    data::ShownReadings shownReadings() const {
        return app::shownReadings(form.document->sequence(), *form.chart);
    }
    // Chooses a group (none when empty), zooms in and pages, as a user would.
    void showView(const QString& group, int zoomIns, int pointsPerPage) {
        if (!group.isEmpty()) {
            form.groupSelector->setText(group);
            form.filterGroup();
        }
        for (int i = 0; i < zoomIns; ++i) {
            form.zoomIn();
        }
        form.chart->setMaxPointsPerPage(pointsPerPage);
    }
    void type(const QString& text) {
        for (QChar c : text) {
            QTest::keyClick(form.windowHandle(), c.toLatin1());
        }
    }
};

class FileFolder {
public:
    QString path(const QString& name) const { return folder_.filePath(name); }

    QString writeBytes(const QString& name, const std::vector<unsigned char>& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }
    QString writeRecords(const QString& name, const std::vector<data::DtsRecord>& records) const {
        return writeBytes(name, fixtures::dtsBytes(records));
    }

private:
    QTemporaryDir folder_;
};

// What the progress bar showed each time it was drawn while a handler ran: it
// draws itself at once when its percentage changes, and only while shown.
class GaugeWatch : public QObject {
public:
    explicit GaugeWatch(controls::Gauge* gauge) : gauge_(gauge) { gauge->installEventFilter(this); }
    ~GaugeWatch() override { gauge_->removeEventFilter(this); }

    // The percentage at each drawing.
    const std::vector<int>& drawnPercents() const { return percents_; }
    bool shownAtEveryDrawing() const { return shownEveryTime_; }
    // How often it was shown.
    int shows() const { return shows_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            percents_.push_back(gauge_->range().percent());
            shownEveryTime_ = shownEveryTime_ && gauge_->isVisible();
        } else if (event->type() == QEvent::Show) {
            ++shows_;
        }
        return false;
    }

private:
    controls::Gauge* gauge_;
    std::vector<int> percents_;
    bool shownEveryTime_ = true;
    int shows_ = 0;
};

// Everything the "Load" command may change.
struct ShownState {
    std::vector<std::string> title;
    std::string loadedFileName;
    std::int32_t recordCount = 0;
    std::vector<double> temperatures;
    std::vector<double> humidities;
    std::vector<std::string> labels;
    QStringList entries;
    QString selectorText;
    QString label1, label2, label3;
    bool gaugeVisible = false;

    bool operator==(const ShownState& o) const {
        return title == o.title && loadedFileName == o.loadedFileName &&
               recordCount == o.recordCount && temperatures == o.temperatures &&
               humidities == o.humidities && labels == o.labels && entries == o.entries &&
               selectorText == o.selectorText && label1 == o.label1 && label2 == o.label2 &&
               label3 == o.label3 && gaugeVisible == o.gaugeVisible;
    }
};

inline ShownState stateOf(const ViewerWindow& w) {
    ShownState state;
    const app::TForm1& f = w.form;
    state.title = f.chart->model().titleLines();
    state.loadedFileName = w.measurements.LoadedFileName;
    state.recordCount = w.measurements.MeasurementStore->RecordCount();
    const chart::ChartSeries& temperature = f.temperatureSeries->points();
    for (std::size_t i = 0; i < temperature.size(); ++i) {
        state.temperatures.push_back(temperature.value(i));
        state.labels.emplace_back(temperature.label(i));
    }
    for (std::size_t i = 0; i < f.humiditySeries->count(); ++i) {
        state.humidities.push_back(f.humiditySeries->points().value(i));
    }
    for (int i = 0; i < f.groupSelector->count(); ++i) {
        state.entries << f.groupSelector->itemText(i);
    }
    state.selectorText = f.groupSelector->Text();
    state.label1 = f.countLabel->caption();
    state.label2 = f.startLabel->caption();
    state.label3 = f.endLabel->caption();
    state.gaugeVisible = f.gauge->isVisible();
    return state;
}

// Presses "Load" and confirms the given path in the real dialog.
inline void loadThroughDialog(ViewerWindow& w, const QString& path) {
    const auto dialog = whenModalShows<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
    });
    QTest::mouseClick(w.form.loadButton, Qt::LeftButton);
}

inline void cancelDialog(ViewerWindow& w) {
    const auto dialog = whenModalShows<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    QTest::mouseClick(w.form.loadButton, Qt::LeftButton);
}

// Loads a file whose load is expected to fail, and returns the error box shown.
inline ShownMessage failingLoad(ViewerWindow& w, const QString& path) {
    const MessageBoxCloser box;
    loadThroughDialog(w, path);
    return box.shown();
}

}  // namespace testing_support
