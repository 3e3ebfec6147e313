/*
 * Turns the program's arguments into a StartArguments. Qt's parser checks the options and reads
 * their values, while filesOf walks the raw byte strings a second time so that file paths stay
 * exactly as given. parseStartArguments settles help and version first, then gathers the files and
 * choices. It refuses the mixes it does not accept: choices without --statistics, --statistics
 * without a file, --limits together with --no-limits, and more than one file for the window.
 * startUsage gives the help text that describes these rules.
 */
#include "app/StartArguments.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>
#include <array>

namespace app {
namespace {

// The options that take a value, so that a value is never taken for a file.
constexpr std::array<const char*, 4> ValueOptions{"group", "from", "to", "limits"};

// One set of option objects per parse: addTo registers each of them, and isSet and value are later
// asked with those same objects.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption statistics{QStringLiteral("statistics")};
    QCommandLineOption days{QStringLiteral("days")};
    QCommandLineOption noLimits{QStringLiteral("no-limits")};
    // Those of ValueOptions.
    QCommandLineOption group{QStringLiteral("group"), QString(), QStringLiteral("N")};
    QCommandLineOption from{QStringLiteral("from"), QString(), QStringLiteral("date")};
    QCommandLineOption to{QStringLiteral("to"), QString(), QStringLiteral("date")};
    QCommandLineOption limits{QStringLiteral("limits"), QString(), QStringLiteral("limits")};

    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({help, version, statistics, days, noLimits, group, from, to, limits});
    }
};

// Matches only the bare option, as "--group" or "-group"; "--group=001" carries its value inside
// the same argument, so nothing after it is skipped.
bool takesValue(const std::string& argument) {
    for (const char* name : ValueOptions) {
        if (argument == std::string("--") + name || argument == std::string("-") + name) {
            return true;
        }
    }
    return false;
}

// The files as they were given, byte for byte: the arguments that are neither an
// option nor an option's value, in order.
std::vector<std::string> filesOf(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty argument count as files. Once "--" has been seen, every later
        // argument does too, dashes and a second "--" included.
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (takesValue(argument)) {
            // Skips the option's value: in "--group 001 a.dts" only "a.dts" is kept.
            ++i;
        }
    }
    return files;
}

std::optional<std::string> valueOf(const QCommandLineParser& parser,
                                   const QCommandLineOption& option) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    return parser.value(option).toStdString();
}

StartArguments refused(std::string message) {
    StartArguments start;
    start.action = StartArguments::Action::Refuse;
    start.message = std::move(message);
    return start;
}

}  // namespace

StartArguments parseStartArguments(const std::vector<std::string>& arguments) {
    // Qt's parser takes the first entry as the program's name, so a fixed one is put in front of
    // the arguments.
    QStringList texts{QStringLiteral("dtsviewer")};
    for (const std::string& argument : arguments) {
        // The decoded text serves the parser alone; the files come from the undecoded bytes
        // through filesOf.
        texts << QFile::decodeName(QByteArray::fromStdString(argument));
    }
    QCommandLineParser parser;
    // Reads "-statistics" as "--statistics", in step with takesValue, which accepts a single dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options;
    options.addTo(parser);
    // Unknown options, and a value option given without a value, fail here before any other check.
    if (!parser.parse(texts)) {
        return refused(parser.errorText().toStdString());
    }
    StartArguments start;
    // Help wins over version, and both win over every other argument once the parse has succeeded.
    if (parser.isSet(options.help)) {
        start.action = StartArguments::Action::PrintHelp;
        return start;
    }
    if (parser.isSet(options.version)) {
        start.action = StartArguments::Action::PrintVersion;
        return start;
    }
    start.files = filesOf(arguments);
    start.group = valueOf(parser, options.group);
    start.from = valueOf(parser, options.from);
    start.to = valueOf(parser, options.to);
    start.limits = valueOf(parser, options.limits);
    start.noLimits = parser.isSet(options.noLimits);
    start.days = parser.isSet(options.days);
    if (parser.isSet(options.statistics)) {
        start.action = StartArguments::Action::Statistics;
        // With --statistics any number of files is allowed, but none at all is refused.
        if (start.files.empty()) {
            return refused("--statistics needs a file");
        }
        if (start.limits && start.noLimits) {
            return refused("--limits and --no-limits together");
        }
        return start;
    }
    // Without a command, every choice is refused rather than silently ignored.
    if (start.group || start.from || start.to || start.limits || start.noLimits || start.days) {
        return refused("the choices need a command, such as --statistics");
    }
    if (start.files.size() > 1) {
        return refused("one file at a time");
    }
    // With no file the action stays at its default, ShowWindow.
    if (start.files.size() == 1) {
        start.action = StartArguments::Action::OpenFile;
    }
    return start;
}

std::string startUsage(const std::string& programName) {
    return "Usage: " + programName +
           " [FILE]\n"
           "       " +
           programName +
           " --statistics [CHOICES] FILE...\n"
           "Shows the temperature and humidity readings of a DTS logger file.\n"
           "  FILE            open this file at start\n"
           "  --statistics    print the statistics of each file as tab-separated lines,\n"
           "                  a block per file, and open no window; the exit status is\n"
           "                  0 within the limits (or none set), 1 when any excursion\n"
           "                  is found (or a series with limits has no finite reading),\n"
           "                  2 on any error\n"
           "  --days          add the table per day to each block\n"
           "Choices, as the window makes them:\n"
           "  --group N       the group's readings alone (000 to 255, as the window\n"
           "                  names them)\n"
           "  --from \"dd.mm.yyyy hh:mm:ss\"\n"
           "  --to \"dd.mm.yyyy hh:mm:ss\"\n"
           "                  the readings from the first at or after --from to the\n"
           "                  last at or before --to, in the file's order\n"
           "  --limits \"T=2:8,RH=30:60\"\n"
           "                  the limits (either side may be empty; a series left out\n"
           "                  has none); the kept limits are used when none are given\n"
           "  --no-limits     no limits, not even the kept ones\n"
           "  --help          show this text\n"
           "  --version       show the version\n"
           "  --              end the options: a file may begin with a dash\n";
}

}  // namespace app
