/*
 * Picks the store's slots whose group byte matches a group named by exactly three digits, and
 * reports progress at the ProgressSchedule's counts along the way.
 */
#include "data/GroupFilter.h"

#include "data/ProgressSchedule.h"

namespace data {

std::optional<std::uint8_t> groupNamedBy(std::string_view text) {
    if (text.size() != 3) {
        return std::nullopt;
    }
    int value = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
    }
    // Three digits reach 999, so "300" is refused here instead of being wrapped to 44 by the cast.
    if (value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

std::vector<std::int32_t> slotsOfGroup(const MeasurementStore& store, std::string_view text,
                                       const SlotProgress& progress) {
    std::vector<std::int32_t> chosen;
    const std::optional<std::uint8_t> group = groupNamedBy(text);
    const std::int32_t count = store.RecordCount();
    const std::uint8_t* groups = store.GroupColumn();
    ProgressSchedule reports(count);
    // A text that names no group still walks every slot, so progress reaches the last slot and the
    // result is empty.
    for (std::int32_t slot = 1; slot <= count; ++slot) {
        if (reports.due(slot) && progress) {
            progress(slot);
        }
        if (group && groups[slot] == *group) {
            chosen.push_back(slot);
        }
    }
    return chosen;
}

}  // namespace data
