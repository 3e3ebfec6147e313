// The command line without a window: "--statistics" run as a scheduled job runs it
// (no display, a settings folder of its own), its exit statuses and messages on a
// table of cases, its options parsed as the window's start parses them, and its
// figures those the statistics window copies for the same choices.
#include <QClipboard>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "ViewerFixture.h"
#include "app/StartArguments.h"
#include "data/PointLabel.h"

using namespace testing_support;
using fixtures::reading;
using Action = app::StartArguments::Action;

namespace {

// Two days of hourly readings in two groups, warm in the afternoons.
std::vector<data::DtsRecord> twoDays() {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < 48; ++i) {
        records.push_back(reading(20.0 + 6.0 * std::sin((i % 24 - 9) / 24.0 * 6.2832),
                                  50.0 + (i % 5), std::uint8_t(1 + i % 2), 46000 + i / 24,
                                  (i % 24) / 24.0));
    }
    return records;
}

struct Run {
    int status = -1;
    QString out;
    QString error;
};

// The program as a job without a display runs it: in the C locale, its settings in
// a folder of their own.
Run runProgram(const QStringList& arguments, const QString& configFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(DTSVIEWER_PROGRAM), arguments);
    Run run;
    if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit) {
        run.error = QStringLiteral("did not end: ") + program.readAllStandardError();
        return run;
    }
    run.status = program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.error = QString::fromUtf8(program.readAllStandardError());
    return run;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The commands' options: values are never taken for files, files keep their
    // order, and a choice without a command is refused.
    void optionsAreParsed() {
        const app::StartArguments start = app::parseStartArguments(
            {"a.dts", "--statistics", "--group", "2", "-from", "01.01.2026", "--limits=T=2:8",
             "--days", "b.dts", "--", "--to"});
        QCOMPARE(int(start.action), int(Action::Statistics));
        QCOMPARE(start.files, (std::vector<std::string>{"a.dts", "b.dts", "--to"}));
        QCOMPARE(start.group.value_or(""), std::string("2"));
        QCOMPARE(start.from.value_or(""), std::string("01.01.2026"));
        QCOMPARE(start.limits.value_or(""), std::string("T=2:8"));
        QVERIFY(start.days && !start.to && !start.noLimits);
        struct Refused {
            std::vector<std::string> arguments;
            const char* message;
        };
        const Refused refused[] = {
            {{"--statistics"}, "--statistics needs a file"},
            {{"--group", "1", "a.dts"}, "the choices need a command"},
            {{"--statistics", "--limits", "T=1:2", "--no-limits", "a.dts"}, "together"},
            {{"--statistics", "--group"}, "Missing value"},
        };
        for (const Refused& r : refused) {
            const app::StartArguments no = app::parseStartArguments(r.arguments);
            QCOMPARE(int(no.action), int(Action::Refuse));
            QVERIFY2(no.message.find(r.message) != std::string::npos, no.message.c_str());
        }
    }

    // Exit statuses as a scheduled job reads them: 0 within the limits or with none,
    // 1 with an excursion, 2 on any failure, with a message naming the file (or the
    // value, with the usage) on standard error and no figures.
    void exitStatusesAndMessages() {
        FileFolder files;
        const QString log = files.writeRecords(QStringLiteral("log.dts"), twoDays());
        const QString bad = files.writeRecords(QStringLiteral("bad.dts"),
                                               {reading(20, 50, 1), reading(20, 50, 1, 1e300)});
        const double NaN = std::nan("");
        const QString dead =
            files.writeRecords(QStringLiteral("dead.dts"),
                               {reading(NaN, 50, 1, 46000, 0.0), reading(NaN, 51, 1, 46000, 0.5)});
        QTemporaryDir config;
        QDir(config.path()).mkpath(QStringLiteral("dtsviewer"));
        QFile kept(config.filePath(QStringLiteral("dtsviewer/dtsviewer.conf")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("[Limits]\nTemperatureHigh=24\n");
        kept.close();
        QTemporaryDir noConfig;
        struct Case {
            const char* name;
            QStringList arguments;
            bool keptLimits;
            int status;
            const char* error;  // a part of standard error; none when empty
        };
        const Case cases[] = {
            {"within the limits", {"--limits", "T=0:40,RH=0:100", log}, false, 0, ""},
            {"an excursion", {"--limits", "T=:24", log}, false, 1, ""},
            {"no limits", {log}, false, 0, ""},
            {"the kept limits", {log}, true, 1, ""},
            {"the kept limits refused", {"--no-limits", log}, true, 0, ""},
            {"a dead sensor under limits",
             {"--limits", "T=0:40", dead},
             false,
             1,
             "dead.dts: no finite temperature reading"},
            {"a file that is missing",
             {files.path("none.dts")},
             false,
             2,
             "none.dts: File not found"},
            {"a bad file, then a good one", {bad, log}, false, 2, "bad.dts: Invalid floating"},
            {"an unknown option", {"--frobnicate", log}, false, 2, "Usage: "},
            {"bad limits", {"--limits", "T=8:2", log}, false, 2, "a low limit above the high"},
            {"a bad date", {"--from", "31.02.2026 10:00:00", log}, false, 2, "no date and time"},
            {"a bad group", {"--group", "300", log}, false, 2, "no group"},
        };
        for (const Case& c : cases) {
            const Run run = runProgram(QStringList{"--statistics"} + c.arguments,
                                       c.keptLimits ? config.path() : noConfig.path());
            QVERIFY2(run.status == c.status, qPrintable(QString(c.name) + ": " + run.error));
            if (c.status == 1 && *c.error != '\0') {
                QVERIFY2(run.out.startsWith("File\tdead.dts\n"), c.name);
            }
            if (*c.error == '\0') {
                QVERIFY2(run.error.isEmpty(), qPrintable(QString(c.name) + ": " + run.error));
                QVERIFY2(run.out.startsWith("File\tlog.dts\n"), c.name);
            } else {
                QVERIFY2(run.error.contains(QString::fromUtf8(c.error)),
                         qPrintable(QString(c.name) + ": " + run.error));
            }
        }
        // Each file its block, an empty line between; the bad one has none.
        const Run two = runProgram({"--statistics", log, bad, log}, noConfig.path());
        QCOMPARE(two.status, 2);
        QCOMPARE(two.out.count(QStringLiteral("File\tlog.dts\n")), 2);
        QVERIFY(two.out.contains(QStringLiteral("\n\nFile\tlog.dts\n")));
        QVERIFY(!two.out.contains(QStringLiteral("bad.dts")));
    }

    // The window and the command line agree: a group, a zoom and limits in the window
    // give, copied from the statistics window, what the command line prints for the
    // same group, range and limits; with --days, the days the window's Days page
    // copies.
    void theWindowAndTheCommandLineAgree() {
        FileFolder files;
        const QString log = files.writeRecords(QStringLiteral("log.dts"), twoDays());
        ViewerWindow w;
        w.form.loadFile(log);
        w.form.groupSelector->setText(QStringLiteral("002"));
        w.form.filterGroup();
        w.form.zoomIn();
        w.form.document->applyLimits({data::Limits{std::nullopt, 24.0}, data::Limits{51.0, 53.5}});
        w.form.showStatistics();
        const data::ShownReadings shown = w.shownReadings();
        QVERIFY(shown.first > 0 && shown.last + 1 < w.form.document->sequence().size());
        auto label = [&](std::size_t position) {
            return QString::fromStdString(
                       data::PointLabel(shown.store(), shown.slotAt(position), ":"))
                .remove('[')
                .remove(']');
        };
        const QStringList choices{
            "--statistics", "--group",         "2",        "--from",           label(shown.first),
            "--to",         label(shown.last), "--limits", "T=:24,RH=51:53.5", log};
        QTemporaryDir noConfig;
        for (const bool days : {false, true}) {
            w.form.statisticsWindow->pages->setCurrentIndex(days ? 1 : 0);
            w.form.statisticsWindow->refresh();
            QGuiApplication::clipboard()->clear();
            w.form.statisticsWindow->copy();
            QString copied = QGuiApplication::clipboard()->text();
            if (days) {
                // The page per day follows the heading where the summary would.
                copied = copied.mid(copied.indexOf(QStringLiteral("\nDay\t")) + 1);
            }
            const Run run =
                runProgram(days ? choices + QStringList{"--days"} : choices, noConfig.path());
            QVERIFY2(run.status == 1, qPrintable(run.error));
            QVERIFY2(days ? run.out.endsWith(copied) : run.out == copied,
                     qPrintable(run.out + "\n----\n" + copied));
        }
    }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
