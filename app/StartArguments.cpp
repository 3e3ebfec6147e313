#include "app/StartArguments.h"

namespace app {

StartArguments parseStartArguments(const std::vector<std::string>& arguments) {
    StartArguments start;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            start.action = StartArguments::Action::PrintHelp;
            return start;
        } else if (!optionsEnded && argument == "--version") {
            start.action = StartArguments::Action::PrintVersion;
            return start;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            start.action = StartArguments::Action::Refuse;
            start.message = "unknown option " + argument;
            return start;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() > 1) {
        start.action = StartArguments::Action::Refuse;
        start.message = "one file at a time";
    } else if (files.size() == 1) {
        start.action = StartArguments::Action::OpenFile;
        start.file = files.front();
    }
    return start;
}

std::string startUsage(const std::string& programName) {
    return "Usage: " + programName +
           " [FILE]\n"
           "Shows the temperature and humidity readings of a DTS logger file.\n"
           "  FILE        open this file at start\n"
           "  --help      show this text\n"
           "  --version   show the version\n";
}

}  // namespace app
