// The whole load over bytes in memory: record decoding, the date and time checks,
// point labels, the group list, and the group filter over what was loaded.
//
// Input: byte 0 picks the time separator and whether the file claims more or fewer
// bytes than it holds (as a file that grows or shrinks while read); bytes 1 to 3
// are the group selector's text; the rest is the file.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "data/DateNumber.h"
#include "data/DtsFixtures.h"
#include "data/DtsLoader.h"
#include "data/GroupFilter.h"
#include "data/GroupText.h"
#include "data/IoError.h"
#include "data/PointLabel.h"
#include "data/ProgressSchedule.h"

namespace {

constexpr std::size_t HeaderBytes = 4;

double doubleAt(const std::uint8_t* record, std::size_t offset) {
    double value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkLoaded(const data::LoadedFile& file, const std::uint8_t* bytes, std::size_t size,
                 const std::string& separator, const std::string& selectorText) {
    const data::MeasurementStore& store = file.store;
    const std::int32_t count = store.RecordCount();
    FUZZ_CHECK(count >= 0 && static_cast<std::size_t>(count) <= size / data::DtsRecordSize);

    std::uint8_t previousGroup = 0;
    std::size_t entry = 0;
    for (std::int32_t slot = 1; slot <= count; ++slot) {
        const std::uint8_t* record = bytes + (slot - 1) * data::DtsRecordSize;
        FUZZ_CHECK(sameBits(store.Temperature(slot), doubleAt(record, 8)));
        FUZZ_CHECK(sameBits(store.Humidity(slot), doubleAt(record, 24)));
        FUZZ_CHECK(store.Group(slot) == record[48]);
        if (record[48] != previousGroup) {
            previousGroup = record[48];
            FUZZ_CHECK(entry < file.groupChanges.size());
            FUZZ_CHECK(file.groupChanges[entry++] == previousGroup);
        }
        // A completed load has checked every date and time: each label forms.
        // "dd.mm.yyyy [hh:mm:ss]"; years past 9999 take more digits, and a date number
        // below 2^32 days gives at most eight.
        const std::string label = data::PointLabel(store, slot, separator);
        FUZZ_CHECK(label.size() >= 19 + 2 * separator.size());
        FUZZ_CHECK(label.size() <= 23 + 2 * separator.size());
        FUZZ_CHECK(label[2] == '.' && label[5] == '.' && label.back() == ']');
    }
    FUZZ_CHECK(entry == file.groupChanges.size());
    FUZZ_CHECK(data::PointLabel(store, 0, separator) ==
               "30.12.1899 [00" + separator + "00" + separator + "00]");

    std::int32_t looked = 0;
    const std::vector<std::int32_t> matches =
        data::slotsOfGroup(store, selectorText, [&](std::int32_t slot) { looked = slot; });
    FUZZ_CHECK(looked == count);
    const auto group = data::groupNamedBy(selectorText);
    FUZZ_CHECK(group || matches.empty());
    std::int32_t previous = 0;
    for (std::int32_t slot : matches) {
        FUZZ_CHECK(slot > previous && slot <= count);
        FUZZ_CHECK(store.Group(slot) == *group);
        previous = slot;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HeaderBytes) {
        return 0;
    }
    static const char* const separators[] = {":", ".", " h "};
    const std::string separator = separators[data[0] % 3];
    const std::string selectorText(reinterpret_cast<const char*>(data + 1), 3);
    const std::uint8_t* bytes = data + HeaderBytes;
    const std::size_t fileSize = size - HeaderBytes;

    fixtures::MemorySource source(std::vector<unsigned char>(bytes, bytes + fileSize));
    const int claimedChange = (data[0] >> 2) % 4;  // 0: as held; 1: grew; 2, 3: shrank
    if (claimedChange == 1) {
        source.claimSize(fileSize + data::DtsRecordSize * 3);
    } else if (claimedChange >= 2) {
        source.claimSize(fileSize / claimedChange);
    }
    try {
        const std::int32_t records = data::wholeRecordCount(source);
        std::int32_t reported = 0;
        const data::LoadedFile file = data::readDtsRecords(source, records, [&](std::int32_t read) {
            FUZZ_CHECK(read > reported && read - reported <= data::progressStride(records));
            reported = read;
        });
        FUZZ_CHECK(reported == records && file.store.RecordCount() == records);
        checkLoaded(file, bytes, fileSize, separator, selectorText);
    } catch (const data::IoError&) {
        // A file that ends early fails as a file does; nothing else may escape.
    } catch (const data::ConversionError&) {
    }
    return 0;
}
