#pragma once
// What the readings did over a run of them: per series the readings counted, the
// minimum and maximum with the first reading that has each, the mean and the
// standard deviation (n - 1); for temperature also the mean kinetic temperature, and
// the dew point of each reading's temperature and humidity. Every reading counts
// once, whatever the time between readings. Readings that are not finite are
// counted apart and left out of the rest.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/ElapsedTime.h"
#include "data/ReadingSequence.h"
#include "data/SideBySide.h"

namespace data {

// The mean kinetic temperature's activation energy (J/mol) and the gas constant
// (J/(mol K)), as the cold-chain guidance gives them; and 0 degrees C in kelvin.
inline constexpr double MktActivationEnergy = 83'144.0;
inline constexpr double GasConstant = 8.3144;
inline constexpr double ZeroCelsiusInKelvin = 273.15;

// The dew point in degrees C of air at this temperature (degrees C) and relative
// humidity (%), by the Magnus form with a = 17.625 and b = 243.04 degrees C. Not a
// number when either is not finite or the humidity is not above zero.
double dewPoint(double temperature, double relativeHumidity);

// A value and the slot of the first reading of the run that has it; slot 0 when the
// run has no reading to take it from.
struct ExtremeReading {
    double value = std::numeric_limits<double>::quiet_NaN();
    std::int32_t slot = 0;
};

struct SeriesStatistics {
    std::size_t counted = 0;    // finite readings
    std::size_t notFinite = 0;  // readings left out
    ExtremeReading minimum;
    ExtremeReading maximum;
    double mean = std::numeric_limits<double>::quiet_NaN();
    double standardDeviation = std::numeric_limits<double>::quiet_NaN();  // n - 1
    // Each finite reading weighed by the time it stands for; not a number when no
    // time is covered (a single reading, readings at one moment).
    double timeWeightedMean = std::numeric_limits<double>::quiet_NaN();
};

struct ReadingStatistics {
    std::size_t readings = 0;
    std::int32_t firstSlot = 0;  // 0 when there is no reading
    std::int32_t lastSlot = 0;
    SeriesStatistics temperature;
    SeriesStatistics humidity;
    // In degrees C, from every finite temperature; not a number when there is none, or
    // when one is at or below absolute zero, where the formula means nothing.
    double meanKineticTemperature = std::numeric_limits<double>::quiet_NaN();
    // The same with each reading's term weighed by the time it stands for.
    double timeWeightedMeanKineticTemperature = std::numeric_limits<double>::quiet_NaN();
    // Of the readings whose dew point is finite; no standard deviation.
    SeriesStatistics dewPoint;
};

// Summaries of blocks of one sequence of readings, made once, so that the
// statistics of any run of the sequence combine a few thousand blocks and read at
// most two blocks' readings. Sums are compensated (Neumaier), so that small
// readings beside huge ones of both signs still count.
class StatisticsIndex {
public:
    // Made in pieces by the runner. Without the sequence's time (which must outlive
    // the index), no time-weighted figures.
    explicit StatisticsIndex(ReadingSequence sequence, const PieceRunner& run = sideBySide(1),
                             const ElapsedTime* time = nullptr);
    ~StatisticsIndex();
    StatisticsIndex(const StatisticsIndex&) = delete;
    StatisticsIndex& operator=(const StatisticsIndex&) = delete;

    std::size_t size() const { return size_; }
    // The statistics of positions first to last (both included; none when first >
    // last) of the sequence.
    ReadingStatistics of(std::size_t first, std::size_t last) const;

    struct Block;

private:
    struct Remembrance;
    // The summary of positions from to to; the remembrance carries costly results
    // from one block to the next.
    Block summarise(std::size_t from, std::size_t to) const;
    Block summarise(std::size_t from, std::size_t to, Remembrance& remembrance) const;
    template <typename Terms>
    Block summariseWith(std::size_t from, std::size_t to, Terms& terms) const;

    ReadingSequence sequence_;
    const ElapsedTime* time_;
    std::size_t size_;
    std::vector<Block> blocks_;
};

}  // namespace data
