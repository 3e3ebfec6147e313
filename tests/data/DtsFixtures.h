#pragma once
// Small DTS files built in the test, and sources that fail on demand.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "data/DtsRecord.h"
#include "data/IoError.h"
#include "data/MeasurementStore.h"
#include "data/ReadingSequence.h"
#include "data/RecordSource.h"

namespace fixtures {

inline data::DtsRecord reading(double temperature, double humidity, std::uint8_t group,
                               double date = 38086, double time = 0.5) {
    data::DtsRecord record;
    record.Temperature = temperature;
    record.Humidity = humidity;
    record.Date = date;
    record.Time = time;
    record.Group = group;
    return record;
}

// The day number of 09.12.2025, where the hourly fixtures start.
inline constexpr double HourlyFirstDay = 46000;

// A reading every hour from 09.12.2025 [00:00:00], the i-th made of temperature(i),
// humidity(i) and group(i).
template <typename Temperature, typename Humidity, typename Group>
std::vector<data::DtsRecord> hourlyReadings(std::size_t count, Temperature temperature,
                                            Humidity humidity, Group group) {
    std::vector<data::DtsRecord> records;
    for (std::size_t i = 0; i < count; ++i) {
        records.push_back(reading(temperature(i), humidity(i), static_cast<std::uint8_t>(group(i)),
                                  HourlyFirstDay + std::floor(double(i) / 24.0),
                                  double(i % 24) / 24.0));
    }
    return records;
}

// Hourly temperatures as given; humidity steady at 50 %, all of group 1.
inline std::vector<data::DtsRecord> hourlyReadings(const std::vector<double>& temperatures) {
    return hourlyReadings(
        temperatures.size(), [&](std::size_t i) { return temperatures[i]; },
        [](std::size_t) { return 50.0; }, [](std::size_t) { return 1; });
}

// Readings at the given hours from 09.12.2025 [00:00:00] (negative hours are days
// before it; fractions are minutes and seconds, rounded to the second), the i-th
// made of temperatures[i] and humidities[i] (50 % when there are too few), group 1.
inline std::vector<data::DtsRecord> readingsAtHours(const std::vector<double>& hours,
                                                    const std::vector<double>& temperatures,
                                                    const std::vector<double>& humidities = {}) {
    std::vector<data::DtsRecord> records;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const double seconds = std::round(hours[i] * 3600.0);
        const double day = std::floor(seconds / 86'400.0);
        records.push_back(reading(temperatures[i], i < humidities.size() ? humidities[i] : 50.0, 1,
                                  HourlyFirstDay + day, (seconds - day * 86'400.0) / 86'400.0));
    }
    return records;
}

inline data::MeasurementStore storeOf(const std::vector<data::DtsRecord>& records) {
    data::MeasurementStore store;
    for (const data::DtsRecord& record : records) {
        store.append(record);
    }
    return store;
}

// Every record in file order, as a chart shows them with no group chosen.
inline data::ReadingSequence sequenceOf(const std::vector<data::DtsRecord>& records) {
    return data::ReadingSequence(std::make_shared<const data::MeasurementStore>(storeOf(records)));
}

// The chosen slots of a store, in their order, as a chart shows a group.
inline data::ReadingSequence sequenceOf(const data::ReadingSequence& all,
                                        std::vector<std::int32_t> chosenSlots) {
    return data::ReadingSequence(
        all.sharedStore(),
        std::make_shared<const std::vector<std::int32_t>>(std::move(chosenSlots)));
}

inline std::vector<unsigned char> dtsBytes(const std::vector<data::DtsRecord>& records) {
    std::vector<unsigned char> bytes(records.size() * data::DtsRecordSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        data::encodeDtsRecord(records[i], bytes.data() + i * data::DtsRecordSize);
    }
    return bytes;
}

inline std::vector<data::DtsRecord> groupsRun(const std::vector<std::uint8_t>& groups) {
    std::vector<data::DtsRecord> records;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        records.push_back(reading(20.0 + i, 50.0 + i, groups[i], 38086, i / 144.0));
    }
    return records;
}

// Bytes in memory. It may claim a larger size than it holds (a file that shrank
// while it was read) and may fail once a number of bytes has been read.
class MemorySource : public data::RecordSource {
public:
    explicit MemorySource(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {
        claimedSize_ = bytes_.size();
    }

    void claimSize(std::uint64_t size) { claimedSize_ = size; }
    void failAfter(std::size_t bytes, int errorNumber) {
        failAfter_ = bytes;
        errorNumber_ = errorNumber;
    }

    std::uint64_t sizeBytes() override { return claimedSize_; }
    std::size_t read(unsigned char* buffer, std::size_t length) override {
        if (errorNumber_ != 0 && position_ + length > failAfter_) {
            throw data::IoError::fromErrno(errorNumber_);
        }
        const std::size_t got = std::min(length, bytes_.size() - position_);
        if (got > 0) {  // an empty vector's data() may be null
            std::memcpy(buffer, bytes_.data() + position_, got);
        }
        position_ += got;
        return got;
    }

private:
    std::vector<unsigned char> bytes_;
    std::uint64_t claimedSize_ = 0;
    std::size_t position_ = 0;
    std::size_t failAfter_ = 0;
    int errorNumber_ = 0;
};

}  // namespace fixtures
