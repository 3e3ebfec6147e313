#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/ErrorDisplay.h"
#include "app/LoadedMeasurements.h"
#include "app/MainWindow.h"
#include "app/StartArguments.h"
#include "app/StatisticsCommand.h"
#include "app/ViewerApplication.h"

namespace {

// Answers --help and --version; nothing for any other start.
std::optional<int> answerQuestion(const app::StartArguments& start, const char* program) {
    switch (start.action) {
        case app::StartArguments::Action::PrintHelp:
            std::fputs(app::startUsage(program).c_str(), stdout);
            return 0;
        case app::StartArguments::Action::PrintVersion:
            std::printf("dtsviewer %s\n", DTS_VIEWER_VERSION);
            return 0;
        default:
            return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display.
    const app::StartArguments asked =
        app::parseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto answered = answerQuestion(asked, argv[0])) {
        return *answered;
    }
    // A command opens no window, and needs no display.
    if (asked.action == app::StartArguments::Action::Statistics) {
        QCoreApplication commandLine(argc, argv);
        return app::runStatisticsCommand(asked, stdout, stderr, argv[0]);
    }
    // A refusal is told without a display too: Qt's own options (-style, -platform,
    // ...) are taken out first, on the offscreen platform where there is no screen.
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool offscreen = noDisplay && asked.action == app::StartArguments::Action::Refuse;
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    app::ViewerApplication application(argc, argv);
    // Qt has taken its own options out of argv; the rest are ours, as bytes.
    const app::StartArguments start =
        app::parseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto answered = answerQuestion(start, argv[0])) {
        return *answered;
    }
    if (start.action == app::StartArguments::Action::Refuse) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], start.message.c_str(),
                     app::startUsage(argv[0]).c_str());
        return 2;
    }
    if (start.action == app::StartArguments::Action::Statistics) {
        return app::runStatisticsCommand(start, stdout, stderr, argv[0]);
    }
    if (offscreen) {
        std::fprintf(stderr, "%s: no display to show the window on\n", argv[0]);
        return 2;
    }
    app::LoadedMeasurements measurements;
    app::TForm1 Form1(measurements);
    Form1.show();
    if (start.action == app::StartArguments::Action::OpenFile) {
        // Once the window is up, as if "Load" had been pressed and the file chosen.
        QTimer::singleShot(0, &Form1, [&Form1, &start] {
            app::runGuarded([&] { Form1.openFile(start.file()); });
        });
    }
    return application.exec();
}
