#include "data/ReadingsCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/AtomicFileWriter.h"
#include "data/DateNumber.h"

namespace data {
namespace {

// Room for the longest shortest form of a double ("-2.2250738585072014e-308").
constexpr std::size_t NumberRoom = 32;

template <typename Number>
void appendNumber(std::string& out, Number value) {
    char text[NumberRoom];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
}

// Two digits, a leading zero where needed.
void appendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

void appendYear(std::string& out, std::int64_t year) {
    char text[NumberRoom];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, year);
    const auto digits = static_cast<std::size_t>(written.ptr - text);
    out.append(digits < 4 ? 4 - digits : 0, '0');
    out.append(text, written.ptr);
}

// The date part, "YYYY-MM-DD ", kept for the next line, which mostly has the same day.
class DatePart {
public:
    void append(std::string& out, double dateNumber) {
        if (!valid_ || !(dateNumber == number_)) {  // a NaN date is simply worked out again
            const CalendarDate date = calendarDateOf(dateNumber);
            text_.clear();
            appendYear(text_, date.year);
            text_.push_back('-');
            appendTwoDigits(text_, date.month);
            text_.push_back('-');
            appendTwoDigits(text_, date.day);
            text_.push_back(' ');
            number_ = dateNumber;
            valid_ = true;
        }
        out += text_;
    }

private:
    std::string text_;
    double number_ = 0.0;
    bool valid_ = false;
};

void appendTime(std::string& out, double timeNumber) {
    const TimeOfDay time = timeOfDayOf(timeNumber);
    appendTwoDigits(out, time.hour);
    out.push_back(':');
    appendTwoDigits(out, time.minute);
    out.push_back(':');
    appendTwoDigits(out, time.second);
}

void appendLine(std::string& out, const MeasurementStore& store, std::int32_t slot,
                DatePart& date) {
    appendNumber(out, slot);
    out.push_back(',');
    date.append(out, store.Date(slot));
    appendTime(out, store.Time(slot));
    out.push_back(',');
    appendCsvNumber(out, store.Temperature(slot));
    out.push_back(',');
    appendCsvNumber(out, store.Humidity(slot));
    out.push_back(',');
    appendNumber(out, static_cast<unsigned>(store.Group(slot)));
    out.append("\r\n");
}

}  // namespace

void appendCsvNumber(std::string& out, double value) {
    if (std::isfinite(value)) {
        appendNumber(out, value);
    }
}

void appendCsvDateTime(std::string& out, double dateNumber, double timeNumber) {
    DatePart date;
    date.append(out, dateNumber);
    appendTime(out, timeNumber);
}

void appendReadingLine(std::string& out, const MeasurementStore& store, std::int32_t slot) {
    DatePart date;
    appendLine(out, store, slot, date);
}

bool writeReadingsCsv(const ShownReadings& readings,
                      const std::function<void(std::string_view)>& write, const WriteProgress& goOn,
                      std::size_t chunkBytes) {
    const std::size_t count = readings.count();
    const std::size_t stride = std::max<std::size_t>(1, count / 200);
    std::string chunk;
    chunk.reserve(chunkBytes + 256);
    chunk.append(ReadingsCsvHeader);
    DatePart date;
    for (std::size_t done = 0; done < count; ++done) {
        appendLine(chunk, *readings.store, readings.slotAt(readings.first + done), date);
        if (chunk.size() >= chunkBytes) {
            write(chunk);
            chunk.clear();
        }
        if ((done + 1) % stride == 0 && done + 1 < count && !goOn(done + 1)) {
            return false;
        }
    }
    if (!chunk.empty()) {
        write(chunk);
    }
    return goOn(count);
}

bool saveReadingsCsv(const ShownReadings& readings, const std::string& path,
                     const WriteProgress& goOn) {
    AtomicFileWriter file(path);
    if (!writeReadingsCsv(
            readings, [&file](std::string_view bytes) { file.write(bytes); }, goOn)) {
        return false;
    }
    file.commit();
    return true;
}

}  // namespace data
