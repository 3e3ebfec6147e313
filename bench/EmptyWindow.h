#pragma once

#include <QCoreApplication>
#include <QWindow>

#include "app/MainWindow.h"

namespace bench {

// A fresh window of 1280 x 800 with nothing loaded, shown and painted once.
struct EmptyWindow {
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
