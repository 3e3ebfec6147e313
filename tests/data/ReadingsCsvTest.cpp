#include "data/ReadingsCsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/DtsFixtures.h"

namespace {

using fixtures::reading;

data::MeasurementStore storeOf(const std::vector<data::DtsRecord>& records) {
    data::MeasurementStore store;
    for (const data::DtsRecord& record : records) {
        store.append(record);
    }
    return store;
}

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
        {Inf, ""},
        {-Inf, ""},
    };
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

TEST(ReadingsCsvTest, WritesTheHeaderAndTheChosenRunInFileOrder) {
    const data::MeasurementStore store = storeOf({
        reading(20.5, 40.0, 1, 38086, 0.5),
        reading(-1.25, 41.0, 2, 38086, 0.75),
        reading(std::nan(""), 42.0, 255, 38087, 0.0),
        reading(22.0, std::numeric_limits<double>::infinity(), 2, 38087, 0.5),
    });
    const std::vector<std::int32_t> groupTwo = {2, 4};
    struct Case {
        const char* name;
        const std::vector<std::int32_t>* chosen;
        std::size_t first, last;
        std::string lines;
    };
    const std::string header(data::ReadingsCsvHeader);
    const Case cases[] = {
        {"all", nullptr, 0, 3,
         "1,2004-04-09 12:00:00,20.5,40,1\r\n2,2004-04-09 18:00:00,-1.25,41,2\r\n"
         "3,2004-04-10 00:00:00,,42,255\r\n4,2004-04-10 12:00:00,22,,2\r\n"},
        {"a run", nullptr, 1, 2,
         "2,2004-04-09 18:00:00,-1.25,41,2\r\n3,2004-04-10 00:00:00,,42,255\r\n"},
        {"chosen slots", &groupTwo, 0, 1,
         "2,2004-04-09 18:00:00,-1.25,41,2\r\n4,2004-04-10 12:00:00,22,,2\r\n"},
        {"nothing", nullptr, 1, 0, ""},
    };
    for (const Case& c : cases) {
        const data::ShownReadings readings{&store, c.chosen, c.first, c.last};
        std::string written;
        std::vector<std::size_t> progress;
        const bool whole = data::writeReadingsCsv(
            readings, [&](std::string_view bytes) { written += bytes; },
            [&](std::size_t lines) {
                progress.push_back(lines);
                return true;
            },
            16);  // tiny chunks, so that pieces are joined
        EXPECT_TRUE(whole) << c.name;
        EXPECT_EQ(written, header + c.lines) << c.name;
        ASSERT_FALSE(progress.empty()) << c.name;
        EXPECT_EQ(progress.back(), readings.count()) << c.name;
    }
}

TEST(ReadingsCsvTest, ProgressComesEveryHalfPercentAndFalseStops) {
    std::vector<data::DtsRecord> records(1000, reading(1.0, 2.0, 3));
    const data::MeasurementStore store = storeOf(records);
    const data::ShownReadings readings{&store, nullptr, 0, 999};
    std::vector<std::size_t> progress;
    std::size_t bytes = 0;
    const bool whole = data::writeReadingsCsv(
        readings, [&](std::string_view piece) { bytes += piece.size(); },
        [&](std::size_t lines) {
            progress.push_back(lines);
            return lines < 500;
        });
    EXPECT_FALSE(whole);
    ASSERT_EQ(progress.size(), 100u);
    EXPECT_EQ(progress.front(), 5u);
    EXPECT_EQ(progress.back(), 500u);
    EXPECT_EQ(bytes, 0u) << "nothing is written before a chunk fills";
}

}  // namespace
