#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ErrorDisplay.h"
#include "app/ProgramState.h"
#include "app/StartArguments.h"
#include "app/Unit1.h"
#include "app/ViewerApplication.h"

int main(int argc, char** argv) {
    app::ViewerApplication application(argc, argv);
    // Qt has taken its own options out of argv; the rest are ours, as bytes.
    const app::StartArguments start =
        app::parseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (start.action) {
        case app::StartArguments::Action::PrintHelp:
            std::fputs(app::startUsage(argv[0]).c_str(), stdout);
            return 0;
        case app::StartArguments::Action::PrintVersion:
            std::printf("dtsviewer %s\n", DTS_VIEWER_VERSION);
            return 0;
        case app::StartArguments::Action::Refuse:
            std::fprintf(stderr, "%s: %s\n%s", argv[0], start.message.c_str(),
                         app::startUsage(argv[0]).c_str());
            return 2;
        default:
            break;
    }
    app::LoadedMeasurements measurements;
    app::TForm1 Form1(measurements);
    Form1.show();
    if (start.action == app::StartArguments::Action::OpenFile) {
        // Once the window is up, as if "Load" had been pressed and the file chosen.
        QTimer::singleShot(
            0, &Form1, [&Form1, &start] { app::runGuarded([&] { Form1.openFile(start.file); }); });
    }
    return application.exec();
}
