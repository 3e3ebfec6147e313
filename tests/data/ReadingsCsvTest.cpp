/*
 * Checks the text that the CSV export writes: one number or one date and time at a time, a writer
 * that keeps the last date's text, and whole files through writeReadingsCsv and saveReadingsCsv. A
 * ShownReadings names a sequence and a run of its positions. writeReadingsCsv hands bytes to a
 * sink and line counts to a progress callback, and a false return stops the writing. The tests
 * compare output for several worker counts with the zero-worker output, and check that failures
 * from a record or from memory surface as the stated errors.
 */
#include "data/ReadingsCsv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>

#include "data/CsvLineWriter.h"
#include "data/DateNumber.h"
#include "data/DtsFixtures.h"
#include "data/IoError.h"

namespace {

using fixtures::reading;
using fixtures::sequenceOf;

// Wraps appendCsvNumber in a fresh string, so each case sees the text of one value only.
std::string numberText(double value) {
    std::string text;
    data::appendCsvNumber(text, value);
    return text;
}

TEST(ReadingsCsvTest, NumbersAreTheShortestTextThatReadsBackWithADot) {
    constexpr double Max = std::numeric_limits<double>::max();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {21.5, "21.5"},
        {0.1, "0.1"},
        {-3.25, "-3.25"},
        {100.0, "100"},
        {0.0, "0"},
        {Max, "1.7976931348623157e+308"},
        {-Max, "-1.7976931348623157e+308"},
        {4.9406564584124654e-324, "5e-324"},
        {2.2250738585072009e-308, "2.225073858507201e-308"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::nan(""), ""},
        {Inf, "inf"},
        {-Inf, "-inf"},
    };
    // Every non-empty text must read back through strtod to the very same double. NaN writes an
    // empty field, so it has nothing to read back.
    for (const Case& c : cases) {
        const std::string text = numberText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        if (!text.empty()) {
            EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
        }
    }
}

TEST(ReadingsCsvTest, DateAndTimeAreThoseOfThePointLabels) {
    struct Case {
        double date;
        double time;
        const char* text;
    };
    // The cases run to the edges: year 1 and the zero date written for the day before it, year
    // 9999, and a five-digit year past it.
    const Case cases[] = {
        {38086.0, 0.5, "2004-04-09 12:00:00"},
        {38086.75, 0.999988425925926, "2004-04-09 23:59:59"},  // the date's fraction is not read
        {2.0, 0.0, "1900-01-01 00:00:00"},
        {-693593.0, 0.25, "0001-01-01 06:00:00"},
        {-693594.0, 0.0, "0000-00-00 00:00:00"},  // before year 1: no date, as the labels show
        {2958465.0, -0.5, "9999-12-31 12:00:00"},
        {3000000.0, 0.0, "10113-09-19 00:00:00"},
    };
    for (const Case& c : cases) {
        std::string text;
        data::appendCsvDateTime(text, c.date, c.time);
        EXPECT_EQ(text, c.text) << c.date << " " << c.time;
    }
}

// One writer keeps the last date's text for the next line; each date of a sequence
// is written as a writer of its own writes it. Dates before day zero keep their
// whole days toward zero: -1.0 and -0.5 are two days.
TEST(ReadingsCsvTest, AKeptDateIsOnlyReusedForTheSameDate) {
    // In each row, a date shares its whole day with a neighbour's or lies a day apart from it, so
    // a kept text wrongly reused, or wrongly dropped, would show against a fresh write.
    const double sequences[][4] = {
        {-1.0, -0.5, -1.0, -1.5},
        {38086.0, 38086.25, 38087.0, 38086.0},
        {0.0, -0.0, 0.5, -0.75},
        {2.0, 2.999999, 3.0, 2.0},
    };
    for (const auto& dates : sequences) {
        data::CsvDateTimeWriter kept;
        for (const double date : dates) {
            // write fills the buffer and returns the length of its text, which bounds the string
            // taken from it.
            char text[data::CsvLineRoom];
            const std::string reused(text, kept.write(text, date, 0.5));
            std::string fresh;
            data::appendCsvDateTime(fresh, date, 0.5);
            EXPECT_EQ(reused, fresh) << date;
        }
    }
}

TEST(ReadingsCsvTest, WritesTheHeaderAndTheChosenRunInFileOrder) {
    const data::ReadingSequence all = sequenceOf({
        reading(20.5, 40.0, 1, 38086, 0.5),
        reading(-1.25, 41.0, 2, 38086, 0.75),
        reading(std::nan(""), 42.0, 255, 38087, 0.0),
        reading(22.0, std::numeric_limits<double>::infinity(), 2, 38087, 0.5),
    });
    // Slots count from 1, as the first field of each line shows. Positions 0 and 1 of this
    // sequence are therefore records 2 and 4.
    const data::ReadingSequence groupTwo = sequenceOf(all, {2, 4});
    struct Case {
        const char* name;
        const data::ReadingSequence* sequence;
        std::size_t first, last;
        std::string lines;
    };
    const std::string header(data::ReadingsCsvHeader);
    // Each line is slot, date and time, temperature, humidity and group, ending in CRLF. NaN
    // leaves its field empty and infinity writes inf. In the last case first is past last, so only
    // the header is written.
    const Case cases[] = {
        {"all", &all, 0, 3,
         "1,2004-04-09 12:00:00,20.5,40,1\r\n2,2004-04-09 18:00:00,-1.25,41,2\r\n"
         "3,2004-04-10 00:00:00,,42,255\r\n4,2004-04-10 12:00:00,22,inf,2\r\n"},
        {"a run", &all, 1, 2,
         "2,2004-04-09 18:00:00,-1.25,41,2\r\n3,2004-04-10 00:00:00,,42,255\r\n"},
        {"chosen slots", &groupTwo, 0, 1,
         "2,2004-04-09 18:00:00,-1.25,41,2\r\n4,2004-04-10 12:00:00,22,inf,2\r\n"},
        {"nothing", &all, 1, 0, ""},
    };
    for (const Case& c : cases) {
        // Zero and two workers must give the same bytes and the same final progress.
        for (const int workers : {0, 2}) {
            const data::ShownReadings readings{*c.sequence, c.first, c.last};
            std::string written;
            std::vector<std::size_t> progress;
            const bool whole = data::writeReadingsCsv(
                readings, [&](std::string_view bytes) { written += bytes; },
                [&](std::size_t lines) {
                    progress.push_back(lines);
                    return true;
                },
                workers);
            EXPECT_TRUE(whole) << c.name;
            EXPECT_EQ(written, header + c.lines) << c.name << ", workers " << workers;
            // Progress is reported even for an empty run, and its last count equals the run's line
            // count, 0 included.
            ASSERT_FALSE(progress.empty()) << c.name;
            EXPECT_EQ(progress.back(), readings.count()) << c.name;
        }
    }
}

// Collects everything one call writes, letting the progress callback always go on.
std::string allLines(const data::ShownReadings& readings, int workers) {
    std::string written;
    data::writeReadingsCsv(
        readings, [&](std::string_view bytes) { written += bytes; },
        [](std::size_t) { return true; }, workers);
    return written;
}

TEST(ReadingsCsvTest, ProgressComesEveryHalfPercentAndFalseStops) {
    std::vector<data::DtsRecord> records;
    // 1000 lines with reports every half percent gives a stride of 5 lines, so 5, 10, ... 500 make
    // 100 reports. The callback returns false at 500, and writing stops there.
    for (int i = 0; i < 1000; ++i) {
        records.push_back(reading(i / 7.0, 2.0, 3, 38086 + i / 144, (i % 144) / 144.0));
    }
    const data::ShownReadings readings{sequenceOf(records), 0, 999};
    const std::string whole = allLines(readings, 0);
    for (const int workers : {0, 3}) {
        std::vector<std::size_t> progress;
        std::string written;
        const bool finished = data::writeReadingsCsv(
            readings, [&](std::string_view piece) { written += piece; },
            [&](std::size_t lines) {
                progress.push_back(lines);
                return lines < 500;
            },
            workers);
        EXPECT_FALSE(finished);
        ASSERT_EQ(progress.size(), 100u);
        EXPECT_EQ(progress.front(), 5u);
        EXPECT_EQ(progress.back(), 500u);
        const std::size_t headerAnd500 = whole.find("\r\n501,") + 2;
        EXPECT_EQ(written, whole.substr(0, headerAnd500)) << "workers " << workers;
    }
}

// The workers share the lines out in blocks; what they write, and its order, is what
// one thread writes, also when a record cannot be converted midway.
TEST(ReadingsCsvTest, WorkersWriteWhatOneThreadWrites) {
    std::vector<data::DtsRecord> records;
    for (int i = 0; i < 5000; ++i) {
        // There are 144 readings per day: the day is the whole part, and the time is the reading's
        // place among the 144 as a fraction.
        const double day = 38086 + i / 144;
        records.push_back(reading(std::sin(i) * 40.0, std::round(i % 1000) / 10.0,
                                  static_cast<std::uint8_t>(i % 256), day, (i % 144) / 144.0));
    }
    const data::ReadingSequence all = sequenceOf(records);
    std::vector<std::int32_t> chosen;
    for (std::int32_t slot = 3; slot <= 5000; slot += 3) {
        chosen.push_back(slot);
    }
    // The runs are a whole sequence, a run cut at both ends, and a run within every third slot
    // that starts and ends inside it.
    for (const data::ShownReadings& readings :
         {data::ShownReadings{all, 0, 4999}, data::ShownReadings{all, 17, 4321},
          data::ShownReadings{sequenceOf(all, chosen), 5, chosen.size() - 2}}) {
        const std::string plain = allLines(readings, 0);
        // There is one newline per line plus one for the header.
        EXPECT_EQ(static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\n')),
                  readings.count() + 1);
        for (const int workers : {1, 2, 4}) {
            EXPECT_EQ(allLines(readings, workers), plain) << "workers " << workers;
        }
    }

    // Record 3210 is slot 3211. Its infinite date cannot be turned into text, so writing must
    // throw ConversionError whether or not workers run.
    records[3210].Date = std::numeric_limits<double>::infinity();
    const data::ReadingSequence broken = sequenceOf(records);
    for (const int workers : {0, 2}) {
        std::size_t written = 0;
        EXPECT_THROW(data::writeReadingsCsv(
                         data::ShownReadings{broken, 0, 4999},
                         [&](std::string_view piece) { written += piece.size(); },
                         [](std::size_t) { return true; }, workers),
                     data::ConversionError);
        // 90,000 bytes at about 30 bytes a line means roughly 3000 of the earlier lines reached
        // the sink before the throw.
        EXPECT_GT(written, 3000u * 30) << "the lines before it were written";
    }
}

// Running out of memory while the lines are made is a failure like any other: one
// message that names the file and what ran out, and nothing left behind.
TEST(ReadingsCsvTest, RunningOutOfMemoryNamesTheFileAndLeavesNothing) {
    std::vector<data::DtsRecord> records(5000, reading(21.5, 48.0, 1));
    // The process id in the folder's name keeps concurrent runs apart, and an empty folder
    // afterwards shows that no file was left.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("readings-csv-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string target = (folder / "out.csv").string();
    std::string message;
    try {
        // The callback throws std::bad_alloc once more than 1000 lines are written.
        // saveReadingsCsv must turn this into an IoError that quotes the target and gives the
        // system's text for running out of memory.
        data::saveReadingsCsv(data::ShownReadings{sequenceOf(records), 0, 4999}, target,
                              [](std::size_t written) -> bool {
                                  if (written > 1000) {
                                      throw std::bad_alloc();
                                  }
                                  return true;
                              });
    } catch (const data::IoError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "Cannot save \"" + target + "\": Cannot allocate memory");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

// Readings of at most two decimals take a short cut; it writes what std::to_chars does.
TEST(ReadingsCsvTest, ShortCutNumbersAreThoseOfTheGeneralForm) {
    // The fixed values sit at the short cut's edges: single hundredths, the 100,000 boundary, a
    // third decimal, negative zero, a large value with a fraction, and the smallest subnormal.
    std::vector<double> values = {
        0.01,    -0.01,    0.05,      0.1,      0.5,      1.0,         10.0,  100.0, 1000.0,
        10000.0, 99999.99, -99999.99, 100000.0, 120000.0, 1e6,         12.3,  21.37, -40.0,
        0.29,    1.15,     2.675,     1e-3,     -0.0,     1e15 + 0.25, 5e-324};
    // A fixed-seed 64-bit linear congruential generator makes the same draws on every run. Its top
    // bits, taken modulo 20,000,001 and shifted down, give whole numbers from -10,000,000 to
    // 10,000,000.
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const auto draw = static_cast<std::int64_t>(state >> 33) % 20000001 - 10000000;
        values.push_back(static_cast<double>(draw) / 100.0);   // hundredths up to 100,000
        values.push_back(static_cast<double>(draw) / 1000.0);  // a third decimal
        values.push_back(static_cast<double>(draw) * 0.01);    // hundredths by a product
        // Scaling by 2 to the -20 gives binary fractions with many decimals, not values of two
        // decimals.
        values.push_back(std::ldexp(static_cast<double>(draw), -20));
    }
    for (const double value : values) {
        char expected[32];
        // With no format given, std::to_chars writes the shortest text that reads back exactly.
        // That is the text expected of numberText.
        const std::to_chars_result general = std::to_chars(expected, expected + 32, value);
        EXPECT_EQ(numberText(value), std::string(expected, general.ptr)) << value;
    }
}

}  // namespace
