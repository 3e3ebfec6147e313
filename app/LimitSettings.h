#pragma once
// The limits kept between runs (and the time axis's switch), in the user's settings file
// ($XDG_CONFIG_HOME/dtsviewer/dtsviewer.conf, ~/.config/dtsviewer/dtsviewer.conf by
// default). Reading refuses what would do harm: a file that is not a regular file
// (a named pipe would block the start for good) is not read, and a pair whose low
// limit is above its high one is left out. Writing says when the limits could not
// be kept (a read-only file or folder, a full disk, a folder in the file's place).

#include <QString>
#include <QStringList>
#include <array>

#include "data/Excursions.h"

namespace app {

using BothLimits = std::array<data::Limits, 2>;  // temperature's, humidity's

class LimitSettings {
public:
    // The user's settings file.
    LimitSettings();
    explicit LimitSettings(QString fileName);

    const QString& fileName() const { return fileName_; }

    struct Read {
        BothLimits limits;
        QStringList problems;  // what was refused, for the user
    };
    Read read() const;
    // Keeps the limits; returns what kept them from being kept, or nothing.
    QString write(const BothLimits& limits) const;

    // The time axis's switch, kept in the same file beside the limits; off where
    // it was never kept or the file is not read.
    bool readTimeAxis() const;
    QString writeTimeAxis(bool on) const;

private:
    QString fileName_;
};

}  // namespace app
