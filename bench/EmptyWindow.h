#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QWindow>

#include "app/MainWindow.h"

namespace bench {

// Settings kept between runs (the limits) start empty in a test folder, whatever the
// user running the benchmarks has set.
struct NoSettings {
    NoSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(app::LimitSettings().fileName());
    }
};

// A fresh window of 1280 x 800 with nothing loaded, shown and painted once.
struct EmptyWindow {
    NoSettings settings;
    app::LoadedMeasurements measurements;
    app::TForm1 form{measurements};
    EmptyWindow() {
        form.resize(1280, 800);
        form.show();
        while (!form.windowHandle()->isExposed()) {
            QCoreApplication::processEvents();
        }
        form.repaint();
    }
};

}  // namespace bench
