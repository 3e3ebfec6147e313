#include "data/DayTable.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/Remembered.h"
#include "data/VectorState.h"

namespace data {
namespace {

constexpr std::int64_t SecondsOfDay = 86'400;

// Readings a piece of the first pass looks at.
constexpr std::size_t PieceSize = std::size_t{1} << 16;

// The mean kinetic temperature's term of one reading, as the statistics take it.
double kineticTerm(double temperature) {
    return std::exp(-MktActivationEnergy / (GasConstant * (temperature + ZeroCelsiusInKelvin)));
}

// One series over a run of readings of a day.
struct SeriesDay {
    std::size_t counted = 0;
    ExtremeReading minimum;
    ExtremeReading maximum;
    // Sums in doubles: a day holds few readings (the weights are whole seconds,
    // summed exactly), and even a clock stuck on one date for millions of readings
    // leaves the mean's error far below the decimals shown.
    double weight = 0;
    double weighted = 0;

    // Later readings replace an extreme only when strictly beyond it, so that the
    // first reading with the value keeps it.
    void takeExtremes(const ExtremeReading& low, const ExtremeReading& high) {
        if (counted == 0 || low.value < minimum.value) {
            minimum = low;
        }
        if (counted == 0 || high.value > maximum.value) {
            maximum = high;
        }
    }

    void add(double value, std::int32_t slot, double stepWeight) {
        if (!std::isfinite(value)) {
            return;
        }
        takeExtremes({value, slot}, {value, slot});
        ++counted;
        weight += stepWeight;
        weighted += stepWeight * value;
    }
    void merge(const SeriesDay& later) {
        if (later.counted > 0) {
            takeExtremes(later.minimum, later.maximum);
        }
        counted += later.counted;
        weight += later.weight;
        weighted += later.weighted;
    }
    DaySeries row() const {
        DaySeries out;
        out.counted = counted;
        if (counted > 0) {
            out.minimum = minimum;
            out.maximum = maximum;
        }
        if (weight > 0) {
            out.timeWeightedMean = weighted / weight;
        }
        return out;
    }
};

}  // namespace

// The weights and covered steps of a run of readings, as the time gives them.
struct DayIndex::StepsOfReadings {
    struct Part {
        const double* weights;
        const std::int64_t* covered;
    };
    StepsOfReadings(const ElapsedTime& time, std::size_t from, std::size_t to)
        : first(from), weights(to - from), covered(to - from) {
        time.weightsOf(from, to, weights.data());
        time.coveredStepsOf(from, to, covered.data());
    }
    // From the reading at a position on.
    Part from(std::size_t position) const {
        return Part{&weights[position - first], &covered[position - first]};
    }

    std::size_t first;
    std::vector<double> weights;
    std::vector<std::int64_t> covered;
};

struct DayIndex::Summary {
    std::int64_t day = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t readings = 0;
    std::int64_t covered = 0;
    SeriesDay temperature;
    SeriesDay humidity;
    double kineticWeight = 0;
    double kineticSum = 0;
    std::size_t atOrBelowAbsoluteZero = 0;

    void merge(const Summary& later) {
        readings += later.readings;
        covered += later.covered;
        temperature.merge(later.temperature);
        humidity.merge(later.humidity);
        kineticWeight += later.kineticWeight;
        kineticSum += later.kineticSum;
        atOrBelowAbsoluteZero += later.atOrBelowAbsoluteZero;
    }
    DayRow row() const {
        DayRow out;
        out.day = day;
        out.readings = readings;
        out.coveredSeconds = covered;
        out.temperature = temperature.row();
        out.humidity = humidity.row();
        if (kineticWeight > 0 && atOrBelowAbsoluteZero == 0) {
            out.meanKineticTemperature =
                MktActivationEnergy / GasConstant / -std::log(kineticSum / kineticWeight) -
                ZeroCelsiusInKelvin;
        }
        return out;
    }
};

double DayRow::coveredShare() const {
    return std::min(1.0, static_cast<double>(coveredSeconds) / SecondsOfDay);
}

DayIndex::DayIndex(ReadingSequence sequence, const ElapsedTime& time, const PieceRunner& run)
    : sequence_(std::move(sequence)), time_(time) {
    const std::size_t size = sequence_.size();
    const std::size_t pieces = (size + PieceSize - 1) / PieceSize;
    std::vector<std::vector<Summary>> found(pieces);
    run(pieces, [&](std::size_t piece) {
        clearUpperVectorState();
        const std::size_t from = piece * PieceSize;
        const std::size_t end = std::min(size, from + PieceSize);
        // The piece's steps, read once; a reading's day comes from its date.
        const StepsOfReadings steps(time_, from, end);
        MomentWalk walk(sequence_);
        const auto kinetic = std::make_unique<Remembered<kineticTerm>>();
        std::int64_t nextDay = walk.dayAt(from);
        for (std::size_t first = from; first < end;) {
            const std::int64_t day = nextDay;
            const std::size_t last = walk.endOfDay(first + 1, end, day, nextDay) - 1;
            found[piece].push_back(
                summariseFrom(day, first, last, last + 1, steps.from(first), *kinetic));
            first = last + 1;
        }
    });
    // Runs cut by the pieces' ends are joined again.
    for (const std::vector<Summary>& piece : found) {
        for (const Summary& summary : piece) {
            if (!runs_.empty() && runs_.back().day == summary.day &&
                runs_.back().last + 1 == summary.first) {
                runs_.back().merge(summary);
                runs_.back().last = summary.last;
            } else {
                runs_.push_back(summary);
            }
        }
    }
}

DayIndex::~DayIndex() = default;

DayIndex::Summary DayIndex::summarise(std::size_t first, std::size_t last,
                                      std::size_t stepsEnd) const {
    const StepsOfReadings steps(time_, first, last + 1);
    const auto kinetic = std::make_unique<Remembered<kineticTerm>>();
    return summariseFrom(MomentWalk(sequence_).dayAt(first), first, last, stepsEnd,
                         steps.from(first), *kinetic);
}

template <typename Kinetic, typename Steps>
DayIndex::Summary DayIndex::summariseFrom(std::int64_t day, std::size_t first, std::size_t last,
                                          std::size_t stepsEnd, Steps steps,
                                          Kinetic& kinetic) const {
    const MeasurementStore& store = sequence_.store();
    Summary summary;
    summary.day = day;
    summary.first = first;
    summary.last = last;
    summary.readings = last - first + 1;
    // Sums kept in locals, where the compiler can hold them in registers.
    SeriesDay temperatures;
    SeriesDay humidities;
    std::int64_t covered = 0;
    double kineticWeight = 0;
    double kineticSum = 0;
    double lastTemperature = std::numeric_limits<double>::quiet_NaN();
    double lastTerm = 0;
    for (std::size_t position = first; position <= last; ++position) {
        const bool counts = position < stepsEnd;
        const double weight = counts ? steps.weights[position - first] : 0.0;
        covered += counts ? steps.covered[position - first] : 0;
        const std::int32_t slot = sequence_.slotAt(position);
        const double temperature = store.Temperature(slot);
        temperatures.add(temperature, slot, weight);
        humidities.add(store.Humidity(slot), slot, weight);
        if (!std::isfinite(temperature)) {
            continue;
        }
        if (temperature + ZeroCelsiusInKelvin <= 0.0) {
            ++summary.atOrBelowAbsoluteZero;
        } else if (weight > 0.0) {
            // A reading is often the one before it again.
            if (!(temperature == lastTemperature)) {
                lastTemperature = temperature;
                lastTerm = kinetic(temperature);
            }
            kineticWeight += weight;
            kineticSum += weight * lastTerm;
        }
    }
    summary.temperature = temperatures;
    summary.humidity = humidities;
    summary.covered = covered;
    summary.kineticWeight = kineticWeight;
    summary.kineticSum = kineticSum;
    return summary;
}

std::vector<DayRow> DayIndex::of(std::size_t first, std::size_t last,
                                 const std::array<const ExcursionIndex*, 2>& excursions) const {
    std::vector<DayRow> rows;
    if (first > last || last >= sequence_.size()) {
        return rows;
    }
    clearUpperVectorState();
    // The runs within first to last: whole ones as summarised, the two at the ends cut
    // and read again. The last reading's step leads out of the range.
    auto from = std::partition_point(runs_.begin(), runs_.end(),
                                     [first](const Summary& run) { return run.last < first; });
    // Pointers to the summaries, in order of position: the whole runs' own, the cut
    // ones' kept apart (at most two).
    std::array<Summary, 2> cut;
    std::size_t cutCount = 0;
    std::vector<const Summary*> parts;
    for (auto run = from; run != runs_.end() && run->first <= last; ++run) {
        if (run->first >= first && run->last < last) {
            parts.push_back(&*run);
        } else {
            cut[cutCount] = summarise(std::max(run->first, first), std::min(run->last, last), last);
            parts.push_back(&cut[cutCount++]);
        }
    }
    // Readings of a day met again later join the day's first run; mostly each day is
    // one run, in order, and its row is made straight from it.
    auto earlier = [](const Summary* a, const Summary* b) { return a->day < b->day; };
    std::vector<const Summary*> byDay = parts;
    if (!std::is_sorted(byDay.begin(), byDay.end(), earlier) ||
        std::adjacent_find(byDay.begin(), byDay.end(), [](const Summary* a, const Summary* b) {
            return a->day == b->day;
        }) != byDay.end()) {
        std::stable_sort(byDay.begin(), byDay.end(), earlier);
    }
    rows.reserve(byDay.size());
    for (std::size_t i = 0; i < byDay.size();) {
        Summary day = *byDay[i];
        for (++i; i < byDay.size() && byDay[i]->day == day.day; ++i) {
            day.merge(*byDay[i]);
        }
        rows.push_back(day.row());
    }
    addTimeBeyond(rows, parts, first, last, excursions);
    return rows;
}

void DayIndex::addTimeBeyond(std::vector<DayRow>& rows, const std::vector<const Summary*>& parts,
                             std::size_t first, std::size_t last,
                             const std::array<const ExcursionIndex*, 2>& excursions) const {
    for (const Series series : {Series::Temperature, Series::Humidity}) {
        const ExcursionIndex* index = excursions[series == Series::Temperature ? 0 : 1];
        if (index == nullptr || rows.empty()) {
            continue;
        }
        for (const ExcursionSpan& span : index->spansWithin(first, last)) {
            // The steps of the span, from `start` to the one before `stepsEnd`, split
            // among the days their readings belong to.
            auto part = std::partition_point(
                parts.begin(), parts.end(), [&](const Summary* p) { return p->last < span.start; });
            for (; part != parts.end() && (*part)->first < span.stepsEnd; ++part) {
                const std::size_t a = std::max((*part)->first, span.start);
                const std::size_t b = std::min((*part)->last + 1, span.stepsEnd);
                if (a >= b) {
                    continue;
                }
                const std::int64_t seconds = time_.coveredSeconds(a, b);
                auto row =
                    std::lower_bound(rows.begin(), rows.end(), (*part)->day,
                                     [](const DayRow& r, std::int64_t day) { return r.day < day; });
                DaySeries& target =
                    series == Series::Temperature ? row->temperature : row->humidity;
                (span.side == Beyond::Above ? target.secondsAbove : target.secondsBelow) += seconds;
            }
        }
    }
}

}  // namespace data
