#pragma once
// What the pointer's tooltip says of a shown reading beyond its date, time and
// values: each limit it is beyond, and its dew point.

#include <QStringList>
#include <cstddef>

#include "app/LimitSettings.h"
#include "data/ReadingSequence.h"
#include "ui/chart/model/ValueFormat.h"

namespace app {

// Nothing for a position beyond the sequence.
QStringList readingNotes(const data::ReadingSequence& sequence, std::size_t position,
                         const BothLimits& limits, const chart::NumberSeparators& separators);

}  // namespace app
