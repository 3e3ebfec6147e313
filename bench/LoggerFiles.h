#pragma once
// DTS files like a logger's, written once per size and shape into a folder that
// lasts for the benchmark run: readings every 10 minutes, in group runs of 2,000
// records, or with a group that changes at every record. Three shapes of reading:
//   smooth   a daily cycle, nothing else;
//   noisy    a seasonal and a daily cycle, a random walk of weather and sensor noise,
//            temperature in 0.01 °C steps and humidity in 0.1 % steps;
//   stepped  a heater switching every few hours: a square wave with the same noise.

#include <unistd.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "data/DtsFixtures.h"

namespace bench {

enum class Groups { InRuns, ChangingEveryRecord };
// Every 10 minutes throughout, or with a stop of three days after every 100,000
// readings and the clock set back an hour halfway between stops.
enum class Timing { Even, WithGapsAndStepsBack };
enum class Shape { Smooth, Noisy, Stepped, DampCellar };

inline const char* shapeName(Shape shape) {
    switch (shape) {
        case Shape::Smooth:
            return "smooth";
        case Shape::Noisy:
            return "noisy";
        case Shape::Stepped:
            return "stepped";
        case Shape::DampCellar:
            return "damp";
    }
    return "";
}

// The readings of one shape, one after another; the same every run.
class LoggerReadings {
public:
    explicit LoggerReadings(Shape shape) : shape_(shape) {}

    struct Reading {
        double temperature = 0;
        double humidity = 0;
    };

    Reading next() {
        const double day = static_cast<double>(index_++) / 144.0;
        const double daily = std::sin(TwoPi * (day - std::floor(day)));
        if (shape_ == Shape::Smooth) {
            return Reading{21 + 3 * daily, 55 - 10 * daily};
        }
        // Weather wanders slowly and is pulled back towards the season's mean.
        weather_ = 0.999 * weather_ + 0.05 * gaussian();
        const double noise = 0.05 * gaussian();
        double temperature = 0;
        double humidity = 0;
        if (shape_ == Shape::DampCellar) {
            // A cellar: humidity that stays at 100 % for hours (and at a 5 % floor
            // while a dehumidifier runs, a day in every ten), in 0.1 % steps;
            // temperature in 0.01 ° steps drifting with the weather.
            temperature = 11 + 2 * daily + weather_ + noise;
            const bool drying = static_cast<std::int64_t>(day) % 10 == 3;
            humidity = drying ? 5.0 : std::min(100.0, 96 + 8 * daily + 3 * weather_ + 4 * noise);
            return Reading{std::round(temperature * 100) / 100, std::round(humidity * 10) / 10};
        }
        if (shape_ == Shape::Noisy) {
            const double seasonal = std::sin(TwoPi * day / 365.25);
            temperature = 15 + 8 * seasonal + 3 * daily + weather_ + noise;
            humidity = 60 - 15 * seasonal - 10 * daily - 2 * weather_ + 4 * noise;
        } else {
            // On for two hours, off for three.
            const bool heating = static_cast<std::int64_t>(index_) % 30 < 12;
            temperature = (heating ? 23.5 : 18.0) + weather_ / 4 + noise;
            humidity = (heating ? 42.0 : 58.0) - weather_ + 4 * noise;
        }
        return Reading{std::round(temperature * 100) / 100, std::round(humidity * 10) / 10};
    }

private:
    static constexpr double TwoPi = 6.283185307179586;

    // splitmix64: the same numbers on every machine.
    double uniform() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return (static_cast<double>(z >> 11) + 0.5) / 9007199254740992.0;
    }
    // Near enough to a normal distribution: the sum of four uniforms, scaled.
    double gaussian() {
        return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508075688772;
    }

    Shape shape_;
    std::int64_t index_ = 0;
    double weather_ = 0;
    std::uint64_t state_ = 2026;
};

inline std::string loggerFile(std::int64_t records, Shape shape = Shape::Smooth,
                              Groups groups = Groups::InRuns, Timing timing = Timing::Even) {
    static QTemporaryDir folder;
    const QString path =
        folder.filePath(QStringLiteral("log-%1-%2%3%4.dts")
                            .arg(records)
                            .arg(QString::fromLatin1(shapeName(shape)))
                            .arg(groups == Groups::InRuns ? QString() : QStringLiteral("-changing"))
                            .arg(timing == Timing::Even ? QString() : QStringLiteral("-gaps")));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        LoggerReadings readings(shape);
        constexpr std::int64_t ChunkRecords = 4096;
        std::vector<unsigned char> chunk(ChunkRecords * data::DtsRecordSize);
        for (std::int64_t first = 0; first < records; first += ChunkRecords) {
            const std::int64_t count = std::min(ChunkRecords, records - first);
            for (std::int64_t k = 0; k < count; ++k) {
                const std::int64_t i = first + k;
                double day = 46083.0 + static_cast<double>(i) / 144.0;
                if (timing == Timing::WithGapsAndStepsBack) {
                    // In whole minutes, so that no reading's time falls a hair short
                    // of midnight (and its label on the day before).
                    const std::int64_t minutes = std::int64_t{10} * i +
                                                 std::int64_t{4320} * (i / 100'000) -
                                                 std::int64_t{60} * ((i + 50'000) / 100'000);
                    const std::int64_t wholeDays = minutes / 1440;
                    day = 46083.0 + static_cast<double>(wholeDays) +
                          static_cast<double>(minutes % 1440) / 1440.0;
                }
                // A cellar's logger changes group in eight long runs.
                const auto group =
                    static_cast<std::uint8_t>(shape == Shape::DampCellar ? 1 + i * 8 / records
                                              : groups == Groups::InRuns ? 1 + i / 2000 % 4
                                                                         : 1 + i % 250);
                const LoggerReadings::Reading reading = readings.next();
                data::encodeDtsRecord(
                    fixtures::reading(reading.temperature, reading.humidity, group, std::floor(day),
                                      day - std::floor(day)),
                    chunk.data() + k * data::DtsRecordSize);
            }
            out.write(reinterpret_cast<const char*>(chunk.data()),
                      static_cast<std::streamsize>(count * data::DtsRecordSize));
        }
        out.close();
        // On the disk before anything is timed: the system writing back hundreds of
        // megabytes meanwhile takes a processor from the cases timed next.
        ::sync();
    }
    return path.toStdString();
}

}  // namespace bench
