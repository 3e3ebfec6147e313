#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of a start, once Qt has taken its own options:
//   dtsviewer                    the window alone
//   dtsviewer FILE               the window, then FILE opened as "Load" opens a
//                                chosen file
//   dtsviewer --statistics FILE… the statistics of each file on standard output, no
//                                window (the choices below as the window makes them)
//   dtsviewer --help | --version
// "--" ends the options, so that a file named "-x" can be given. Files' paths are
// kept byte for byte: a name that is not valid UTF-8 opens too.
struct StartArguments {
    enum class Action { ShowWindow, OpenFile, PrintHelp, PrintVersion, Refuse, Statistics };
    Action action = Action::ShowWindow;
    std::vector<std::string> files;  // for OpenFile (one) and the commands
    std::string message;             // for Refuse: what was wrong, for standard error

    // The choices a command makes as the window would: the group's text ("001"), the
    // shown range's ends ("dd.mm.yyyy hh:mm:ss"), the limits ("T=2:8,RH=30:60"; the
    // kept ones unless given or refused), the table per day besides.
    std::optional<std::string> group;
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::optional<std::string> limits;
    bool noLimits = false;
    bool days = false;

    const std::string& file() const { return files.front(); }
};

StartArguments parseStartArguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string startUsage(const std::string& programName);

}  // namespace app
