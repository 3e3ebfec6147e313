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
#include <vector>

#include "ModalDriver.h"
#include "app/MainWindow.h"
#include "data/DtsFixtures.h"

namespace testing_support {

// Settings a window keeps between runs (the limits) go to a test folder and start
// empty for each window, whatever the user running the tests has set.
struct SettingsSandbox {
    SettingsSandbox() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QStringLiteral("dtsviewer"), QStringLiteral("dtsviewer")).clear();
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
