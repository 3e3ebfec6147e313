/*
 * Runs the statistics command without a window. runStatisticsCommand checks every choice first.
 * Then, for each file, statisticsOf builds a ViewerDocument as the window would: it applies the
 * limits, loads the records, narrows to the chosen group and time range, and turns the figures
 * into tab-separated lines. The parsing helpers turn the choices' texts into limits, a group name
 * and moments, and throw invalid_argument on bad input. Each file's state lives inside
 * statisticsOf, so a failing file does not stop the next one. The exit status only rises, from
 * within limits to excursions found to failed.
 */
#include "app/StatisticsCommand.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/DayTexts.h"
#include "app/LoadedMeasurements.h"
#include "app/LocaleTexts.h"
#include "app/SeriesTexts.h"
#include "app/ViewerDocument.h"
#include "data/DtsFileSource.h"
#include "data/DtsLoader.h"
#include "data/ElapsedTime.h"
#include "data/GroupFilter.h"
#include "data/MemoryBudget.h"

namespace app {
namespace {

// As the statistics window's Copy writes them: numbers in the locale's separators,
// dates as a spreadsheet reads them.
StatisticsStyle copyStyle() {
    // The default QLocale decides the group separator, the decimal point and the time separator of
    // every number and moment in the block.
    const QLocale locale;
    return StatisticsStyle{chart::NumberSeparators{locale.groupSeparator().toStdString(),
                                                   locale.decimalPoint().toStdString()},
                           timeSeparatorOf(locale), DateStyle::Spreadsheet};
}

// A moment given as "dd.mm.yyyy hh:mm:ss", in seconds since day zero as a reading's
// label counts them.
std::int64_t momentOf(const std::string& text, const char* option) {
    const QString given = QString::fromStdString(text).trimmed();
    // The first ten characters must be the date in dd.MM.yyyy; the rest, if any, is the time.
    const QDate date = QDate::fromString(given.left(10), QStringLiteral("dd.MM.yyyy"));
    // The time is optional: a date alone means midnight. Any text after the date must read as
    // hh:mm:ss, or the whole moment is refused.
    const QTime time = given.size() > 10
                           ? QTime::fromString(given.mid(10).trimmed(), QStringLiteral("hh:mm:ss"))
                           : QTime(0, 0);
    if (!date.isValid() || !time.isValid()) {
        throw std::invalid_argument(std::string(option) + " \"" + text +
                                    "\" is no date and time (dd.mm.yyyy hh:mm:ss)");
    }
    // Whole days from the code's day zero, times 86 400, plus the seconds into the day. E.g. two
    // days after day zero at 01:00:00 gives 2 × 86 400 + 3600 = 176 400.
    return QDate(1899, 12, 30).daysTo(date) * 86'400 + time.msecsSinceStartOfDay() / 1000;
}

// "T=2:8,RH=30:60": either side may be empty; a series left out has no limits.
BothLimits limitsOf(const std::string& text) {
    BothLimits limits;
    const auto bad = [&text] {
        return std::invalid_argument("--limits \"" + text +
                                     "\" is not of the form T=low:high,RH=low:high");
    };
    // Empty parts are skipped, so a trailing comma is harmless.
    for (const QString& part : QString::fromStdString(text).split(',', Qt::SkipEmptyParts)) {
        const QStringList nameAndRange = part.trimmed().split('=');
        // A part with no '=' reaches the check below with one element in nameAndRange and is
        // refused there.
        const QStringList ends = nameAndRange.value(1).split(':');
        // Names ignore case: "t" and "rh" are accepted.
        const QString name = nameAndRange.value(0).trimmed().toUpper();
        if (nameAndRange.size() != 2 || ends.size() != 2 || (name != "T" && name != "RH")) {
            throw bad();
        }
        // Index 0 holds temperature and 1 humidity. A series named twice keeps the sides the later
        // part sets on top of the earlier ones: "T=2:8,T=:9" gives low 2 and high 9.
        data::Limits& series = limits[name == "T" ? 0 : 1];
        for (int side = 0; side < 2; ++side) {
            const QString end = ends[side].trimmed();
            // An empty side leaves that limit unset, so "T=:8" sets only the high one.
            if (end.isEmpty()) {
                continue;
            }
            bool ok = false;
            const double value = end.toDouble(&ok);
            // Infinite and not-a-number values are refused, as well as text that does not read as
            // a number.
            if (!ok || !std::isfinite(value)) {
                throw bad();
            }
            (side == 0 ? series.low : series.high) = value;
        }
        // Checked after each part, so equal ends such as "T=5:5" pass but "T=8:2" does not.
        if (series.low && series.high && *series.low > *series.high) {
            throw std::invalid_argument("--limits \"" + text + "\": a low limit above the high");
        }
    }
    return limits;
}

// "1", "01" or "001": the group as the window names it, "001".
std::string groupOf(const std::string& text) {
    bool ok = false;
    const int group = QString::fromStdString(text).toInt(&ok);
    // The digit and length checks refuse text that toInt could still read, such as "+1" or "0001";
    // only one to three plain digits from 0 to 255 pass.
    if (!ok || group < 0 || group > 255 || text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw std::invalid_argument("--group \"" + text + "\" is no group (0 to 255)");
    }
    // Zero-padded to three digits, so "7" and "07" both become "007".
    return QStringLiteral("%1").arg(group, 3, 10, QLatin1Char('0')).toStdString();
}

// The choices given, checked before any file is read.
struct Choices {
    std::optional<BothLimits> limits;  // none: the kept ones, unless refused
    bool noLimits = false;
    std::optional<std::string> group;
    // Moments counted as momentOf counts them; an unset end leaves that side of the range open.
    std::optional<std::int64_t> from;
    std::optional<std::int64_t> to;
    bool days = false;
};

// Every text is checked here, before any file is opened, so a bad choice fails once for the whole
// run rather than once per file.
Choices choicesOf(const StartArguments& start) {
    Choices choices;
    if (start.limits) {
        choices.limits = limitsOf(*start.limits);
    }
    choices.noLimits = start.noLimits;
    if (start.group) {
        choices.group = groupOf(*start.group);
    }
    if (start.from) {
        choices.from = momentOf(*start.from, "--from");
    }
    if (start.to) {
        choices.to = momentOf(*start.to, "--to");
    }
    choices.days = start.days;
    return choices;
}

// The positions from the first reading at or after `from` to the last at or before
// `to`, in the file's order.
std::pair<std::size_t, std::size_t> shownRange(const data::ReadingSequence& sequence,
                                               const Choices& choices) {
    const std::size_t size = sequence.size();
    if (!choices.from && !choices.to) {
        // An empty sequence gives {0, 0}; statisticsOf checks the size and shows nothing.
        return {0, size == 0 ? 0 : size - 1};
    }
    const std::optional<std::int64_t>& from = choices.from;
    const std::optional<std::int64_t>& to = choices.to;
    data::MomentWalk walk(sequence);
    std::size_t first = size;
    std::size_t last = 0;
    for (std::size_t position = 0; position < size; ++position) {
        const std::int64_t moment = walk.at(position);
        // first is the earliest position at or after from and is never moved once set. last keeps
        // moving to the latest position at or before to, because moments need not rise in file
        // order.
        if (first == size && (!from || moment >= *from)) {
            first = position;
        }
        if (!to || moment <= *to) {
            last = position;
        }
    }
    // When no reading is at or after from, first stays at size and last is returned as 0. E.g.
    // with five readings all before from, the pair is {5, 0}, which statisticsOf takes as nothing
    // shown.
    return {first, first <= last && first < size ? last : 0};
}

// One file's lines and its verdict, kept together so that runStatisticsCommand prints and judges
// the file only after all of it has been built.
struct FileBlock {
    QStringList lines;
    bool excursions = false;
    QStringList unjudged;  // series with limits but no finite reading shown
};

FileBlock statisticsOf(const std::string& path, const Choices& choices, std::FILE* err,
                       const std::string& program) {
    LoadedMeasurements measurements;
    ViewerDocument document(measurements);
    // Problems the document reports while the block is built go straight to the error stream,
    // headed by the program's name.
    QObject::connect(&document, &ViewerDocument::problem, [&](const QString& message) {
        std::fprintf(err, "%s: %s\n", program.c_str(), message.toLocal8Bit().constData());
    });
    // Given limits win. Otherwise the kept ones are read, unless --no-limits was given, which
    // leaves none.
    if (choices.limits) {
        document.applyLimits(*choices.limits);
    } else if (!choices.noLimits) {
        document.readKeptLimits();
    }
    data::DtsFileSource source(path);
    const std::int32_t records = data::wholeRecordCount(source);
    // The memory check runs on the record count before any record is read.
    data::requireMemoryForRecords(static_cast<std::uint64_t>(records));
    data::LoadedFile file = data::readDtsRecords(source, records, {});
    const auto store = std::make_shared<const data::MeasurementStore>(std::move(file.store));
    document.showLoad(store, path);
    // The group is chosen before shownRange runs, so --from and --to apply to the group's readings
    // alone.
    if (choices.group) {
        document.chooseGroup(std::make_shared<const std::vector<std::int32_t>>(
                                 data::slotsOfGroup(*store, *choices.group, {})),
                             *choices.group);
    }
    auto [first, last] = shownRange(document.sequence(), choices);
    // {1, 0} is the empty range that the figures and the day table take as nothing shown;
    // shownReadings uses the same pair.
    if (document.sequence().size() == 0 || first > last) {
        first = 1;  // nothing shown
        last = 0;
    }
    const data::ShownFigures figures = document.figures(first, last);
    FileBlock block;
    const StatisticsStyle style = copyStyle();
    block.lines = statisticsHeading(QString::fromStdString(measurements.LoadedFileName),
                                    groupWords(document.groupChosen(), document.groupText()),
                                    figures, *store, style);
    const StatisticsTable table = statisticsTable(figures, *store, style);
    // The block's order: heading, scope, remarks, then the header line and the table rows.
    block.lines << table.scope << table.remarks << table.tabSeparatedRows();
    if (choices.days) {
        block.lines << DayTexts{*store, document.limits(), style}.tabSeparated(
            document.days(first, last));
    }
    for (const data::Series series : data::BothSeries) {
        const data::LimitFigures& judged = figures.of(series);
        // An excursion in either series marks the whole file.
        block.excursions = block.excursions || judged.excursions.count > 0;
        // Readings that are all not a number (a failed sensor) are not within the
        // limits either: a job is told, as of an excursion.
        if (judged.limits.any() && !judged.judged) {
            block.unjudged << seriesName(series).toLower();
        }
    }
    return block;
}

}  // namespace

int runStatisticsCommand(const StartArguments& start, std::FILE* out, std::FILE* err,
                         const std::string& program) {
    Choices choices;
    try {
        // A bad choice prints the message and the usage, then ends the run with Failed before any
        // file is read.
        choices = choicesOf(start);
    } catch (const std::invalid_argument& wrong) {
        std::fprintf(err, "%s: %s\n%s", program.c_str(), wrong.what(), startUsage(program).c_str());
        return Failed;
    }
    int status = WithinLimits;
    bool firstBlock = true;
    for (const std::string& path : start.files) {
        try {
            const FileBlock block = statisticsOf(path, choices, err, program);
            // Every block after the first is preceded by an empty line, and each block ends with a
            // newline. The text is written as UTF-8 whatever the locale.
            const QByteArray text = (firstBlock ? QString() : QStringLiteral("\n")).toUtf8() +
                                    block.lines.join('\n').toUtf8() + '\n';
            std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), out);
            firstBlock = false;
            for (const QString& series : block.unjudged) {
                std::fprintf(err, "%s: %s: no finite %s reading to judge against the limits\n",
                             program.c_str(), path.c_str(), series.toUtf8().constData());
            }
            // Raises only a WithinLimits status, so an earlier Failed is kept.
            if ((block.excursions || !block.unjudged.isEmpty()) && status == WithinLimits) {
                status = ExcursionsFound;
            }
        } catch (const std::bad_alloc&) {
            std::fprintf(err, "%s: %s: Out of memory.\n", program.c_str(), path.c_str());
            status = Failed;
        } catch (const std::exception& failure) {
            std::fprintf(err, "%s: %s: %s\n", program.c_str(), path.c_str(), failure.what());
            status = Failed;
        }
    }
    // Flushed before returning, so every block is out before the caller exits with the status.
    std::fflush(out);
    return status;
}

}  // namespace app
