#include "data/CsvLineWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "data/DateNumber.h"

namespace data {
namespace {

constexpr std::size_t NumberRoom = 32;

char* writeTwoDigits(char* out, int value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

template <typename Integer>
char* writeInteger(char* out, Integer value) {
    return std::to_chars(out, out + NumberRoom, value).ptr;
}

// Below this size the fixed form is never longer than the scientific one, so the
// text of the hundredths is the one std::to_chars chooses as well.
constexpr double HundredthsLimit = 1e5;

// A value that is a whole number of hundredths, written from that number: the text
// n/100 reads back to the value whenever n / 100.0 gives the value (both round the
// same fraction), and no shorter text can: any other number of at most two decimals
// lies at least 0.01 away, far beyond a double's spacing below 1e5. Null when the
// value is not such a number.
char* writeHundredths(char* out, double value) {
    if (!(std::fabs(value) < HundredthsLimit) || value == 0.0) {
        return nullptr;  // zero keeps its sign through the general form
    }
    const double hundredths = std::nearbyint(value * 100.0);
    if (hundredths / 100.0 != value) {
        return nullptr;
    }
    auto whole = static_cast<std::int64_t>(hundredths);
    if (whole < 0) {
        *out++ = '-';
        whole = -whole;
    }
    out = writeInteger(out, whole / 100);
    const int cents = static_cast<int>(whole % 100);
    if (cents != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) {
            *out++ = static_cast<char>('0' + cents % 10);
        }
    }
    return out;
}

char* writeYear(char* out, std::int64_t year) {
    char digits[NumberRoom];
    const char* end = writeInteger(digits, year);
    const auto length = static_cast<std::size_t>(end - digits);
    for (std::size_t pad = length; pad < 4; ++pad) {
        *out++ = '0';
    }
    std::memcpy(out, digits, length);
    return out + length;
}

char* writeTime(char* out, double timeNumber) {
    const TimeOfDay time = timeOfDayOf(timeNumber);
    out = writeTwoDigits(out, time.hour);
    *out++ = ':';
    out = writeTwoDigits(out, time.minute);
    *out++ = ':';
    return writeTwoDigits(out, time.second);
}

}  // namespace

char* writeCsvNumber(char* out, double value) {
    if (std::isnan(value)) {
        return out;
    }
    if (std::isinf(value)) {
        const std::string_view text =
            value > 0 ? std::string_view("inf") : std::string_view("-inf");
        return std::copy(text.begin(), text.end(), out);
    }
    if (char* end = writeHundredths(out, value)) {
        return end;
    }
    return std::to_chars(out, out + NumberRoom, value).ptr;
}

char* CsvDateTimeWriter::writeDate(char* out, double dateNumber) {
    // Compared as values: a date that is not a number never repeats and is worked out
    // (and refused) again.
    if (dateLength_ == 0 || !(dateNumber == dateNumber_)) {
        const CalendarDate date = calendarDateOf(dateNumber);
        char* end = writeYear(dateText_, date.year);
        *end++ = '-';
        end = writeTwoDigits(end, date.month);
        *end++ = '-';
        end = writeTwoDigits(end, date.day);
        *end++ = ' ';
        dateLength_ = static_cast<std::size_t>(end - dateText_);
        dateNumber_ = dateNumber;
    }
    std::memcpy(out, dateText_, dateLength_);
    return out + dateLength_;
}

char* CsvDateTimeWriter::write(char* out, double dateNumber, double timeNumber) {
    return writeTime(writeDate(out, dateNumber), timeNumber);
}

char* CsvLineWriter::writeLine(char* out, std::int32_t slot) {
    out = writeInteger(out, slot);
    *out++ = ',';
    out = dateTime_.write(out, store_.Date(slot), store_.Time(slot));
    *out++ = ',';
    out = writeCsvNumber(out, store_.Temperature(slot));
    *out++ = ',';
    out = writeCsvNumber(out, store_.Humidity(slot));
    *out++ = ',';
    out = writeInteger(out, static_cast<unsigned>(store_.Group(slot)));
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

}  // namespace data
