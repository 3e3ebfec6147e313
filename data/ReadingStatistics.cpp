#include "data/ReadingStatistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "data/Remembered.h"
#include "data/SideBySide.h"
#include "data/VectorState.h"

namespace data {
namespace {

// Readings a block summarises: small enough that a run's two partial blocks are read
// in microseconds, large enough that ten million readings make ten thousand blocks.
constexpr std::size_t BlockSize = 1024;

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

constexpr double MagnusA = 17.625;
constexpr double MagnusB = 243.04;

// A sum that keeps what each addition rounds away (Neumaier's compensated sum):
// readings of 1e308, 1, -1e308 sum to 1, not 0.
template <typename Real>
struct Compensated {
    Real sum = 0;
    Real compensation = 0;

    void add(Real value) {
        const Real total = sum + value;
        compensation +=
            std::fabs(sum) >= std::fabs(value) ? (sum - total) + value : (value - total) + sum;
        sum = total;
    }
    template <typename Other>
    void add(const Compensated<Other>& other) {
        add(static_cast<Real>(other.sum));
        add(static_cast<Real>(other.compensation));
    }
    Real value() const { return sum + compensation; }
};
using CompensatedSum = Compensated<long double>;

// A sum with nothing kept of what it rounds away, for few terms of like sizes; read
// as a compensated one.
struct PlainSum {
    double sum = 0;
    double compensation = 0;
    void add(double value) { sum += value; }
};

// Count, sum and sum of squared differences from the mean, kept in long double:
// squares of the largest doubles stay finite, and blocks merge without the
// cancellation of a plain sum of squares (Chan, Golub and LeVeque).
struct Moments {
    long double count = 0;
    CompensatedSum sum;
    long double squares = 0;

    long double mean() const { return count == 0 ? 0 : sum.value() / count; }

    void merge(const Moments& other) {
        if (other.count == 0) {
            return;
        }
        const long double total = count + other.count;
        const long double delta = other.mean() - mean();
        squares += other.squares + delta * delta * count * other.count / total;
        sum.add(other.sum);
        count = total;
    }
};

// One series over a block: its moments, what was left out, its extremes.
struct SeriesBlock {
    Moments moments;
    std::size_t notFinite = 0;
    ExtremeReading minimum;
    ExtremeReading maximum;

    // Later readings replace an extreme only when strictly beyond it, so the first
    // reading with the value keeps it.
    void mergeExtremes(const SeriesBlock& later) {
        if (later.moments.count == 0) {
            return;
        }
        if (moments.count == 0 || later.minimum.value < minimum.value) {
            minimum = later.minimum;
        }
        if (moments.count == 0 || later.maximum.value > maximum.value) {
            maximum = later.maximum;
        }
    }

    void merge(const SeriesBlock& later) {
        mergeExtremes(later);
        moments.merge(later.moments);
        notFinite += later.notFinite;
    }

    SeriesStatistics statistics() const {
        SeriesStatistics out;
        out.counted = static_cast<std::size_t>(moments.count);
        out.notFinite = notFinite;
        if (out.counted > 0) {
            out.minimum = minimum;
            out.maximum = maximum;
            out.mean = static_cast<double>(moments.mean());
        }
        if (out.counted > 1) {
            out.standardDeviation =
                static_cast<double>(std::sqrt(moments.squares / (moments.count - 1)));
        }
        return out;
    }
};

// The sum of the finite values' squared differences from a mean, in Real.
template <typename Real, typename ValueAt>
Real squaresOf(std::size_t from, std::size_t to, ValueAt valueAt, Real mean) {
    Real squares = 0;
    for (std::size_t position = from; position < to; ++position) {
        const double value = valueAt(position).first;
        if (std::isfinite(value)) {
            const Real difference = value - mean;
            squares += difference * difference;
        }
    }
    return squares;
}

// Between these sizes, sums and squares of a block's values stay far from a double's
// largest and smallest, so doubles (several times faster than long doubles) do;
// others take long doubles, whose range holds the squares of every double.
constexpr double DoubleSumsBelow = 0x1p500;
constexpr double DoubleSumsAbove = 0x1p-500;

// The first reading of a run with a value: what later ones equal to it do not
// replace.
template <typename ValueAt>
ExtremeReading firstWith(double value, std::size_t from, std::size_t to, ValueAt valueAt) {
    for (std::size_t position = from; position < to; ++position) {
        const auto [at, slot] = valueAt(position);
        if (at == value) {
            return {value, slot};
        }
    }
    return {};
}

// The values of one series over a run, summarised in two passes: the count, the
// extremes and the sum, then the squared differences from the mean; then the first
// readings with the extremes.
template <typename ValueAt>
SeriesBlock summariseSeries(std::size_t from, std::size_t to, ValueAt valueAt) {
    SeriesBlock block;
    std::size_t counted = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    double tiniest = DoubleSumsBelow;  // the smallest size but zero
    Compensated<double> quickSum;
    for (std::size_t position = from; position < to; ++position) {
        const double value = valueAt(position).first;
        if (!std::isfinite(value)) {
            ++block.notFinite;
            continue;
        }
        low = value < low ? value : low;
        high = value > high ? value : high;
        const double size = std::fabs(value);
        tiniest = size != 0.0 && size < tiniest ? size : tiniest;
        quickSum.add(value);
        ++counted;
    }
    if (counted == 0) {
        return block;
    }
    block.minimum = firstWith(low, from, to, valueAt);
    block.maximum = firstWith(high, from, to, valueAt);
    CompensatedSum sum;
    long double squares = 0;
    if (std::max(std::fabs(low), std::fabs(high)) < DoubleSumsBelow && tiniest > DoubleSumsAbove) {
        sum.add(quickSum);
        squares = squaresOf(from, to, valueAt, quickSum.value() / static_cast<double>(counted));
    } else {
        Compensated<long double> exact;
        for (std::size_t position = from; position < to; ++position) {
            const double value = valueAt(position).first;
            if (std::isfinite(value)) {
                exact.add(value);
            }
        }
        sum.add(exact);
        squares = squaresOf(from, to, valueAt, exact.value() / static_cast<long double>(counted));
    }
    block.moments = {static_cast<long double>(counted), sum, squares};
    return block;
}

// The term of the mean kinetic temperature for one reading: exp(-dH / (R T)).
double kineticTerm(double temperature) {
    const double kelvin = temperature + ZeroCelsiusInKelvin;
    return std::exp(-MktActivationEnergy / (GasConstant * kelvin));
}

// The logarithm of a relative humidity's share, the dew point's costly part.
double logOfShare(double relativeHumidity) {
    return std::log(relativeHumidity / 100.0);
}

bool hasDewPoint(double temperature, double relativeHumidity) {
    return std::isfinite(temperature) && std::isfinite(relativeHumidity) && relativeHumidity > 0.0;
}

double dewPointFrom(double temperature, double logShare) {
    const double gamma = logShare + MagnusA * temperature / (MagnusB + temperature);
    return MagnusB * gamma / (MagnusA - gamma);
}

// The costly terms as they are, for a few readings at the ends of a run: the plain
// way, which the remembered one gives bit for bit.
struct PlainTerms {
    double kinetic(double temperature) { return kineticTerm(temperature); }
    double logShare(double humidity) { return logOfShare(humidity); }
};

// The mean kinetic temperature in degrees C from the mean of the readings' terms.
double kineticTemperatureOf(long double meanTerm) {
    return static_cast<double>(MktActivationEnergy / GasConstant / -std::log(meanTerm)) -
           ZeroCelsiusInKelvin;
}

double weightedMean(const CompensatedSum& sum, long double weight) {
    return weight > 0 ? static_cast<double>(sum.value() / weight) : NotANumber;
}

}  // namespace

// What one thread remembers while it summarises blocks one after another.
struct StatisticsIndex::Remembrance {
    Remembered<kineticTerm> kinetic;
    Remembered<logOfShare> logShare;
};

double dewPoint(double temperature, double relativeHumidity) {
    if (!hasDewPoint(temperature, relativeHumidity)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return dewPointFrom(temperature, logOfShare(relativeHumidity));
}

// Finite readings weighed by the time each stands for: the weights' sum and the
// weighed values' sum, per series, and the weighed kinetic terms.
struct TimeWeighted {
    long double temperatureWeight = 0;
    CompensatedSum temperatureSum;
    long double humidityWeight = 0;
    CompensatedSum humiditySum;
    long double kineticWeight = 0;
    long double kineticSum = 0;

    TimeWeighted negated() const {
        auto minus = [](CompensatedSum sum) {
            sum.sum = -sum.sum;
            sum.compensation = -sum.compensation;
            return sum;
        };
        return {-temperatureWeight, minus(temperatureSum), -humidityWeight,
                minus(humiditySum), -kineticWeight,        -kineticSum};
    }
    void merge(const TimeWeighted& later) {
        temperatureWeight += later.temperatureWeight;
        temperatureSum.add(later.temperatureSum);
        humidityWeight += later.humidityWeight;
        humiditySum.add(later.humiditySum);
        kineticWeight += later.kineticWeight;
        kineticSum += later.kineticSum;
    }
};

// A block's finite readings weighed by time, summed in Real: doubles (several times
// faster, a plain sum of at most a block's products losing no more than a few
// hundred roundings of the sum) where no value is large enough for its product with
// a weight or their sum to come near a double's largest, else compensated long
// doubles. Products of tiny values and whole seconds stay exact.
template <typename Real, typename Sum>
TimeWeighted weighedIn(std::size_t count, const double* weights, const double* temperatures,
                       const double* humidities, const double* kinetics) {
    Sum temperatureSum;
    Sum humiditySum;
    double temperatureWeight = 0;
    double humidityWeight = 0;
    double kineticWeight = 0;
    Real kineticSum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double w = weights[i];
        if (w == 0.0) {
            continue;
        }
        if (std::isfinite(temperatures[i])) {
            temperatureWeight += w;
            temperatureSum.add(static_cast<Real>(w) * temperatures[i]);
            if (std::isfinite(kinetics[i])) {
                kineticWeight += w;
                kineticSum += static_cast<Real>(w) * kinetics[i];
            }
        }
        if (std::isfinite(humidities[i])) {
            humidityWeight += w;
            humiditySum.add(static_cast<Real>(w) * humidities[i]);
        }
    }
    TimeWeighted out;
    out.temperatureWeight = temperatureWeight;
    out.temperatureSum.add(static_cast<long double>(temperatureSum.sum));
    out.temperatureSum.add(static_cast<long double>(temperatureSum.compensation));
    out.humidityWeight = humidityWeight;
    out.humiditySum.add(static_cast<long double>(humiditySum.sum));
    out.humiditySum.add(static_cast<long double>(humiditySum.compensation));
    out.kineticWeight = kineticWeight;
    out.kineticSum = kineticSum;
    return out;
}

// A block's readings weighed by time, in doubles where its values allow.
template <typename Block>
TimeWeighted weighedBlock(const Block& block, std::size_t count, const double* weights,
                          const double* temperatures, const double* humidities,
                          const double* kinetics) {
    auto size = [](const SeriesBlock& series) {
        return series.moments.count == 0
                   ? 0.0
                   : std::max(std::fabs(series.minimum.value), std::fabs(series.maximum.value));
    };
    const bool small = std::max(size(block.temperature), size(block.humidity)) < 0x1p400;
    return small ? weighedIn<double, PlainSum>(count, weights, temperatures, humidities, kinetics)
                 : weighedIn<long double, Compensated<long double>>(count, weights, temperatures,
                                                                    humidities, kinetics);
}

struct StatisticsIndex::Block {
    std::size_t readings = 0;
    TimeWeighted timeWeighted;
    SeriesBlock temperature;
    SeriesBlock humidity;
    SeriesBlock dewPoint;
    long double kineticSum = 0;
    std::size_t atOrBelowAbsoluteZero = 0;

    void merge(const Block& later) {
        readings += later.readings;
        temperature.merge(later.temperature);
        humidity.merge(later.humidity);
        dewPoint.merge(later.dewPoint);
        kineticSum += later.kineticSum;
        atOrBelowAbsoluteZero += later.atOrBelowAbsoluteZero;
        timeWeighted.merge(later.timeWeighted);
    }
};

StatisticsIndex::StatisticsIndex(ReadingSequence sequence, const PieceRunner& run,
                                 const ElapsedTime* time)
    : sequence_(std::move(sequence)), time_(time), size_(sequence_.size()) {
    blocks_.resize(size_ / BlockSize);
    // Shares of a hundred blocks, a few milliseconds each: large enough to cost
    // nothing to hand out, small enough that a thread joining in late finds some.
    constexpr std::size_t ShareBlocks = 100;
    const std::size_t shares = (blocks_.size() + ShareBlocks - 1) / ShareBlocks;
    run(shares, [this](std::size_t share) {
        const std::size_t end = std::min(blocks_.size(), (share + 1) * ShareBlocks);
        const auto remembrance = std::make_unique<Remembrance>();
        for (std::size_t block = share * ShareBlocks; block < end; ++block) {
            blocks_[block] = summarise(block * BlockSize, (block + 1) * BlockSize, *remembrance);
        }
    });
}

StatisticsIndex::~StatisticsIndex() = default;

StatisticsIndex::Block StatisticsIndex::summarise(std::size_t from, std::size_t to) const {
    PlainTerms plain;
    return summariseWith(from, to, plain);
}

StatisticsIndex::Block StatisticsIndex::summarise(std::size_t from, std::size_t to,
                                                  Remembrance& remembrance) const {
    return summariseWith(from, to, remembrance);
}

template <typename Terms>
StatisticsIndex::Block StatisticsIndex::summariseWith(std::size_t from, std::size_t to,
                                                      Terms& terms) const {
    // The run's values read once, each dew point worked out once; never more than a
    // block of them.
    std::array<double, BlockSize> temperatures{};
    std::array<double, BlockSize> humidities{};
    std::array<double, BlockSize> dewPoints{};
    std::array<std::int32_t, BlockSize> slots{};
    std::array<double, BlockSize> weights{};
    std::array<double, BlockSize> kinetics{};
    const MeasurementStore& store = sequence_.store();
    Block block;
    block.readings = to - from;
    const std::size_t count = to - from;
    if (time_ != nullptr) {
        time_->weightsOf(from, to, weights.data());
    }
    // A block's kinetic terms, all positive and at most a block of them, summed in a
    // double (the long double sum's serial additions cost more than the rest of
    // the reading's work); the blocks' sums in long double.
    double kineticSum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t slot = sequence_.slotAt(from + i);
        const double temperature = store.Temperature(slot);
        slots[i] = slot;
        temperatures[i] = temperature;
        humidities[i] = store.Humidity(slot);
        dewPoints[i] = hasDewPoint(temperature, humidities[i])
                           ? dewPointFrom(temperature, terms.logShare(humidities[i]))
                           : std::numeric_limits<double>::quiet_NaN();
        kinetics[i] = NotANumber;
        if (!std::isfinite(temperature)) {
            continue;
        }
        if (temperature + ZeroCelsiusInKelvin <= 0.0) {
            ++block.atOrBelowAbsoluteZero;
        } else {
            kinetics[i] = terms.kinetic(temperature);
            kineticSum += kinetics[i];
        }
    }
    block.kineticSum = kineticSum;
    auto of = [&slots](const std::array<double, BlockSize>& values) {
        return [&values, &slots](std::size_t i) { return std::pair{values[i], slots[i]}; };
    };
    block.temperature = summariseSeries(0, count, of(temperatures));
    block.humidity = summariseSeries(0, count, of(humidities));
    block.dewPoint = summariseSeries(0, count, of(dewPoints));
    if (time_ != nullptr) {
        block.timeWeighted = weighedBlock(block, count, weights.data(), temperatures.data(),
                                          humidities.data(), kinetics.data());
    }
    return block;
}

ReadingStatistics StatisticsIndex::of(std::size_t first, std::size_t last) const {
    clearUpperVectorState();
    ReadingStatistics out;
    if (first > last || last >= size_) {
        return out;
    }
    const std::size_t end = last + 1;
    Block total;
    std::size_t position = first;
    auto take = [&](std::size_t to) {
        total.merge(summarise(position, to));
        position = to;
    };
    take(std::min(end, (first + BlockSize - 1) / BlockSize * BlockSize));
    while (position + BlockSize <= end && position / BlockSize < blocks_.size()) {
        total.merge(blocks_[position / BlockSize]);
        position += BlockSize;
    }
    take(end);
    // The last reading of a run stands for no time within it.
    if (time_ != nullptr) {
        total.timeWeighted.merge(summarise(last, end).timeWeighted.negated());
    }

    out.readings = total.readings;
    out.firstSlot = sequence_.slotAt(first);
    out.lastSlot = sequence_.slotAt(last);
    out.temperature = total.temperature.statistics();
    out.humidity = total.humidity.statistics();
    out.dewPoint = total.dewPoint.statistics();
    out.dewPoint.standardDeviation = std::numeric_limits<double>::quiet_NaN();
    if (out.temperature.counted > 0 && total.atOrBelowAbsoluteZero == 0) {
        out.meanKineticTemperature =
            kineticTemperatureOf(total.kineticSum / total.temperature.moments.count);
    }
    const TimeWeighted& weighed = total.timeWeighted;
    out.temperature.timeWeightedMean =
        weightedMean(weighed.temperatureSum, weighed.temperatureWeight);
    out.humidity.timeWeightedMean = weightedMean(weighed.humiditySum, weighed.humidityWeight);
    if (weighed.kineticWeight > 0 && total.atOrBelowAbsoluteZero == 0) {
        out.timeWeightedMeanKineticTemperature =
            kineticTemperatureOf(weighed.kineticSum / weighed.kineticWeight);
    }
    return out;
}

}  // namespace data
