#pragma once

#include <string>
#include <vector>

namespace app {

// What the command line asks of a start, once Qt has taken its own options:
//   dtsviewer            the window alone
//   dtsviewer FILE       the window, then FILE opened as "Load" opens a chosen file
//   dtsviewer --help | --version
// "--" ends the options, so that a file named "-x" can be given. The file's path
// is kept byte for byte: a name that is not valid UTF-8 opens too.
struct StartArguments {
    enum class Action { ShowWindow, OpenFile, PrintHelp, PrintVersion, Refuse };
    Action action = Action::ShowWindow;
    std::string file;     // for OpenFile
    std::string message;  // for Refuse: what was wrong, for standard error
};

StartArguments parseStartArguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string startUsage(const std::string& programName);

}  // namespace app
