/*
 * Reads and writes the kept limits and the time axis's switch in an INI file through QSettings,
 * under "Limits/" keys per series and end and a "View/TimeAxis" key. Each call first checks
 * mayBeOpened, so only a missing path or a regular file is ever opened. Reading turns missing,
 * non-numeric or non-finite values into absent limits and reports refused pairs as problems.
 * Writing goes through changeFile, which syncs and checks the status. On failure, whyNotWritten
 * picks the likeliest cause for the message. Each call opens its own QSettings, so the object
 * holds nothing but the file name.
 */
#include "app/LimitSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <functional>

#include "app/SeriesTexts.h"
#include "data/ShownFigures.h"

namespace app {
namespace {

QString limitKey(data::Series series, const char* end) {
    // The key joins the series name and the end with no separator, for example Limits/ then the
    // series name then Low.
    return QStringLiteral("Limits/%1%2").arg(seriesName(series), QLatin1String(end));
}

std::optional<double> storedLimit(const QSettings& settings, const QString& key) {
    bool ok = false;
    // A missing key or a text that is not a number leaves ok false; infinities and NaN are refused
    // as well, so either gives no limit.
    const double value = settings.value(key).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString number(double value) {
    // Shortest form that reads back as the same double, in the user's locale, for the problem
    // messages.
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

// Only a regular file (or none yet) is read or written: anything else might block
// (a named pipe) or is not ours to replace.
bool mayBeOpened(const QFileInfo& file) {
    return !file.exists() || file.isFile();  // a link is what it points to
}

// Why a settings file that QSettings could not write was not written.
QString whyNotWritten(const QFileInfo& file) {
    // Checked from the most specific cause to the least: a directory at the path gives "not a
    // regular file" before any question of write rights.
    if (!mayBeOpened(file)) {
        return QStringLiteral("it is not a regular file");
    }
    if (file.exists() && !file.isWritable()) {
        return QStringLiteral("it is read-only");
    }
    // A folder that is missing also fails isDir and lands here.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        return QStringLiteral("its folder cannot be written");
    }
    return QStringLiteral("it could not be written (is the disk full?)");
}

// The switch is stored as the text true or false, and reading compares with that exact text.
const QString TimeAxisKey = QStringLiteral("View/TimeAxis");

// Changes the settings file and writes it; false when it may not be opened or could
// not be written.
bool changeFile(const QString& fileName, const std::function<void(QSettings&)>& change) {
    if (!mayBeOpened(QFileInfo(fileName))) {
        return false;
    }
    // Each write opens the file afresh, so keys it does not touch are kept as they were in the
    // file.
    QSettings settings(fileName, QSettings::IniFormat);
    change(settings);
    // sync forces the write now, so the status checked next reflects this write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

LimitSettings::LimitSettings()
    : LimitSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/dtsviewer/dtsviewer.conf")) {}

LimitSettings::LimitSettings(QString fileName) : fileName_(std::move(fileName)) {}

LimitSettings::Read LimitSettings::read() const {
    Read read;
    // Refused before QSettings is built, so a named pipe at the path is never opened.
    if (!mayBeOpened(QFileInfo(fileName_))) {
        read.problems << QStringLiteral(
                             "The kept limits were not read: \u201c%1\u201d is not a "
                             "regular file.")
                             .arg(QDir::toNativeSeparators(fileName_));
        return read;
    }
    const QSettings settings(fileName_, QSettings::IniFormat);
    for (const data::Series series : data::BothSeries) {
        // Limits start as unset ends with the default minimum, and each end is read on its own.
        data::Limits limits{storedLimit(settings, limitKey(series, "Low")),
                            storedLimit(settings, limitKey(series, "High"))};
        // The alarm's delay in minutes; a value that is no duration counts every run.
        const std::optional<double> minutes =
            storedLimit(settings, limitKey(series, "MinimumMinutes"));
        // For example, 1.5 minutes becomes llround(90.0) = 90 seconds; zero, negative values and
        // values of 1e9 minutes or more leave the default.
        if (minutes && *minutes > 0 && *minutes < 1e9) {
            limits.minimumSeconds = std::llround(*minutes * 60.0);
        }
        // Equal limits are allowed; a reversed pair is dropped whole, minimum included, and that
        // series keeps its default limits.
        if (limits.low && limits.high && *limits.low > *limits.high) {
            read.problems << QStringLiteral(
                                 "The kept %1 limits in \u201c%2\u201d were left out: "
                                 "the low limit (%3) is above the high limit (%4).")
                                 .arg(seriesName(series).toLower(),
                                      QDir::toNativeSeparators(fileName_), number(*limits.low),
                                      number(*limits.high));
            continue;
        }
        read.limits[data::indexOf(series)] = limits;
    }
    return read;
}

QString LimitSettings::write(const BothLimits& limits) const {
    // The lambda captures the limits by reference and changeFile runs it before returning.
    const bool written = changeFile(fileName_, [&limits](QSettings& settings) {
        for (const data::Series series : data::BothSeries) {
            const data::Limits& kept = limits[data::indexOf(series)];
            const std::pair<const char*, std::optional<double>> ends[] = {{"Low", kept.low},
                                                                          {"High", kept.high}};
            for (const auto& [end, limit] : ends) {
                if (limit) {
                    settings.setValue(limitKey(series, end), *limit);
                } else {
                    // An unset end removes its key, so a limit cleared in the dialog also
                    // disappears from the file.
                    settings.remove(limitKey(series, end));
                }
            }
            if (kept.minimumSeconds > 0) {
                // The minimum is stored as minutes, for example 90 seconds as 1.5, which read
                // turns back into 90 seconds.
                settings.setValue(limitKey(series, "MinimumMinutes"),
                                  static_cast<double>(kept.minimumSeconds) / 60.0);
            } else {
                settings.remove(limitKey(series, "MinimumMinutes"));
            }
        }
    });
    if (written) {
        // An empty string means the limits were kept; any other text is the message for the user.
        return QString();
    }
    return QStringLiteral(
               "The limits apply until the viewer closes, but they could not be kept "
               "in \u201c%1\u201d: %2.")
        .arg(QDir::toNativeSeparators(fileName_), whyNotWritten(QFileInfo(fileName_)));
}

bool LimitSettings::readTimeAxis() const {
    if (!mayBeOpened(QFileInfo(fileName_))) {
        // A missing file, a file that is not regular, or any value other than the exact text true
        // gives off.
        return false;
    }
    const QSettings settings(fileName_, QSettings::IniFormat);
    return settings.value(TimeAxisKey).toString() == QLatin1String("true");
}

QString LimitSettings::writeTimeAxis(bool on) const {
    // The same pattern as write: an empty result on success, otherwise a message naming the state
    // that applies for now.
    if (changeFile(fileName_, [on](QSettings& settings) {
            settings.setValue(TimeAxisKey, on ? QStringLiteral("true") : QStringLiteral("false"));
        })) {
        return QString();
    }
    return QStringLiteral(
               "The time axis is %1 until the viewer closes, but the choice could not be "
               "kept in \u201c%2\u201d: %3.")
        .arg(on ? QStringLiteral("on") : QStringLiteral("off"), QDir::toNativeSeparators(fileName_),
             whyNotWritten(QFileInfo(fileName_)));
}

}  // namespace app
