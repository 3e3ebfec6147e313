#pragma once
// The chart's time axis fed from the readings: each shown reading's moment (the
// seconds since day zero its label shows), the readings after gaps as the document
// finds them, and the axis's labels in the readings' own format.

#include <memory>
#include <string>

#include "data/ElapsedTime.h"
#include "data/ReadingSequence.h"
#include "ui/chart/model/PointTimes.h"

namespace app {

// The times of the sequence's readings, read on every useful processor.
std::shared_ptr<const chart::PointTimes> pointTimesOf(const data::ReadingSequence& sequence,
                                                      const data::ElapsedTime& time);

// A label of the time axis: "dd.mm.yyyy", with " [hh:mm:ss]" after it where asked,
// as a reading's label reads.
std::string timeAxisLabel(double seconds, bool withTimeOfDay, const std::string& timeSeparator);

// What a reading's tooltip adds about time: "after a gap of 3 d 04 h", "the clock
// was set back 1 h 00 min here" (or "the same time as the reading before"); empty
// for an ordinary reading.
std::string timeNoteAt(const data::ElapsedTime& time, std::size_t position);

}  // namespace app
