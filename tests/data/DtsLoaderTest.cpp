/*
 * Tests reading DTS records of 56 bytes from a source. It checks how single records are decoded,
 * how many whole records a size allows, how loaded records fill a store from slot one with
 * progress reported, how group changes are listed, and which errors and messages a bad file
 * raises. MemorySource stands in for a file and can claim a size it lacks or fail after a given
 * number of bytes. loadAll runs the count and the read in the order the loader needs.
 */
#include "data/DtsLoader.h"
#include "data/GroupText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>

#include "data/DateNumber.h"
#include "data/DtsFixtures.h"
#include "data/IoError.h"

namespace {

using fixtures::MemorySource;

data::LoadedFile loadAll(MemorySource& source, std::vector<std::int32_t>* progress = nullptr) {
    // The count comes from the source's claimed size and is fixed before any byte is read.
    const std::int32_t count = data::wholeRecordCount(source);
    // For the two-record file the callback receives 1 and then 2, which the progress vector
    // collects.
    return data::readDtsRecords(source, count, [progress](std::int32_t read) {
        if (progress) {
            progress->push_back(read);
        }
    });
}

TEST(DtsRecordTest, DecodesLittleEndianFieldsAtTheirOffsets) {
    // Filling with 0xEE means bytes the decoder should ignore are not zero.
    std::vector<unsigned char> bytes(56, 0xEE);  // filler and auxiliary values are noise
    const double temperature = -12.25, humidity = 87.5, date = 38086, time = 0.5;
    auto put = [&](std::size_t offset, double value) {
        // Copying the bits and shifting them out writes the least significant byte first, whatever
        // the host byte order.
        std::uint64_t bits;
        std::memcpy(&bits, &value, 8);
        for (int i = 0; i < 8; ++i) {
            bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
        }
    };
    put(8, temperature);
    put(24, humidity);
    put(32, date);
    put(40, time);
    // A group above 127 shows that the byte is read as unsigned; a signed byte would compare as
    // -56.
    bytes[48] = 200;
    const data::DtsRecord record = data::decodeDtsRecord(bytes.data());
    EXPECT_EQ(record.Temperature, temperature);
    EXPECT_EQ(record.Humidity, humidity);
    EXPECT_EQ(record.Date, date);
    EXPECT_EQ(record.Time, time);
    EXPECT_EQ(record.Group, 200);
}

struct SizeCase {
    std::size_t bytes;
    std::int32_t records;
};

class WholeRecordCountTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WholeRecordCountTest, CountsWholeRecordsOnly) {
    // The bytes are all zero: only the size matters, and a zero date and time must still load.
    std::vector<unsigned char> bytes(GetParam().bytes, 0);
    MemorySource source(bytes);
    EXPECT_EQ(data::wholeRecordCount(source), GetParam().records);
    const data::LoadedFile file = loadAll(source);
    EXPECT_EQ(file.store.RecordCount(), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeRecordCountTest,
                         ::testing::Values(SizeCase{0, 0}, SizeCase{55, 0}, SizeCase{56, 1},
                                           SizeCase{57, 1}, SizeCase{56 * 65535, 65535},
                                           SizeCase{56 * 70000 + 13, 70000}));

TEST(DtsLoaderTest, StoresRecordsInFileOrderFromSlotOne) {
    MemorySource source(fixtures::dtsBytes({fixtures::reading(21.5, 40.0, 3, 38086, 0.25),
                                            fixtures::reading(-5.0, 80.0, 3, 38087, 0.75)}));
    std::vector<std::int32_t> progress;
    const data::LoadedFile file = loadAll(source, &progress);
    const data::MeasurementStore& store = file.store;
    ASSERT_EQ(store.RecordCount(), 2);
    // Slot zero stays empty with zero values, so the file's records sit at slots one and two.
    EXPECT_EQ(store.Temperature(0), 0.0);
    EXPECT_EQ(store.Date(0), 0.0);
    EXPECT_EQ(store.Temperature(1), 21.5);
    EXPECT_EQ(store.Humidity(1), 40.0);
    EXPECT_EQ(store.Time(1), 0.25);
    EXPECT_EQ(store.Temperature(2), -5.0);
    EXPECT_EQ(store.Date(2), 38087);
    EXPECT_EQ(store.Group(2), 3);
    EXPECT_EQ(progress, (std::vector<std::int32_t>{1, 2}));
}

struct GroupCase {
    const char* name;
    std::vector<std::uint8_t> groups;
    std::vector<std::string> entries;
};

class GroupListTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupListTest, ListsEveryGroupChangeInFileOrder) {
    MemorySource source(fixtures::dtsBytes(fixtures::groupsRun(GetParam().groups)));
    std::vector<std::string> entries;
    // Each entry is a group where it starts a new run, formatted to three digits by GroupText.
    for (std::uint8_t group : loadAll(source).groupChanges) {
        entries.push_back(data::GroupText(group));
    }
    EXPECT_EQ(entries, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GroupListTest,
    ::testing::Values(
        GroupCase{"ZeroAtStartAddsNothing", {0, 0, 1, 1, 0, 2}, {"001", "000", "002"}},
        GroupCase{"OneRunListedOnce", {3, 3, 3}, {"003"}},
        GroupCase{"GroupThatComesBack", {1, 2, 1}, {"001", "002", "001"}},
        GroupCase{"OnlyGroupZero", {0, 0}, {}}, GroupCase{"HighestGroup", {255, 0}, {"255", "000"}},
        GroupCase{"NoRecords", {}, {}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST(DtsLoaderTest, MeasuredValuesAreKeptAsTheyAre) {
    // Only dates and times must be formattable; odd readings are the chart's business.
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite temperature and a NaN humidity load unchanged; only date and time have to
    // convert.
    MemorySource source(fixtures::dtsBytes({fixtures::reading(inf, std::nan(""), 1)}));
    const data::LoadedFile file = loadAll(source);
    EXPECT_EQ(file.store.Temperature(1), inf);
    EXPECT_TRUE(std::isnan(file.store.Humidity(1)));
}

// Files that cannot be loaded, each with the failure and message it fails with.
enum class Failure { Io, Conversion };

struct BadFile {
    const char* name;
    std::function<MemorySource()> source;
    Failure failure;
    const char* message;
};

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, FailsWithItsMessage) {
    MemorySource source = GetParam().source();
    // The failure is matched both by its what() text and by its dynamic type.
    try {
        loadAll(source);
        FAIL() << "loaded";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), GetParam().message);
        if (GetParam().failure == Failure::Io) {
            EXPECT_NE(dynamic_cast<const data::IoError*>(&failure), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<const data::ConversionError*>(&failure), nullptr);
        }
    }
}

const double NotANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFile{"ShrankWhileRead",
                [] {
                    MemorySource source(fixtures::dtsBytes(fixtures::groupsRun({1, 1, 1})));
                    // Three records hold 168 bytes but the size claims 280, so a count of 5 runs
                    // past the data.
                    source.claimSize(56 * 5);
                    return source;
                },
                Failure::Io, "Read beyond end of file"},
        BadFile{"ReadFailureFromTheSystem",
                [] {
                    MemorySource source(fixtures::dtsBytes(
                        fixtures::groupsRun(std::vector<std::uint8_t>(5000, 1))));
                    // The source throws once a read would pass the byte that ends record 4500 of
                    // 5000.
                    source.failAfter(56 * 4500, EIO);
                    return source;
                },
                Failure::Io, "I/O error 5"},
        BadFile{"DateNotANumber",
                [] {
                    return MemorySource(
                        fixtures::dtsBytes({fixtures::reading(20, 50, 1),
                                            fixtures::reading(20, 50, 1, NotANumber, 0.5)}));
                },
                Failure::Conversion, "Invalid floating point operation"},
        BadFile{"TimeTooLarge",
                [] {
                    return MemorySource(fixtures::dtsBytes(
                        {fixtures::reading(20, 50, 1), fixtures::reading(20, 50, 1, 38086, 1e10)}));
                },
                Failure::Conversion, "Invalid floating point operation"},
        BadFile{"CountBeyondWhatTheStoreCanNumber",
                [] {
                    MemorySource source({});
                    // The source holds no bytes, yet the expected message is the size refusal
                    // rather than a read beyond the end.
                    source.claimSize(56ULL * std::numeric_limits<std::int32_t>::max());
                    return source;
                },
                Failure::Io, "File too large"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
