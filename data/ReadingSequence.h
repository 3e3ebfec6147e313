#pragma once
// The readings a chart can show, in the order it shows them: every record of a
// store in file order, or the slots a group filter chose. Everything worked out
// over readings (statistics, excursions, time, the CSV lines) reads them through
// a sequence, position by position, as Qwt's curves read their samples through
// QwtSeriesData. A sequence shares its store and its slots, so that whatever holds
// one keeps both alive.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/MeasurementStore.h"

namespace data {

using SharedStore = std::shared_ptr<const MeasurementStore>;
using SharedSlots = std::shared_ptr<const std::vector<std::int32_t>>;

class ReadingSequence {
public:
    // No readings.
    ReadingSequence();
    // Every record of the store (no slots), or the given slots in their order.
    explicit ReadingSequence(SharedStore store, SharedSlots chosenSlots = nullptr);

    std::size_t size() const { return size_; }
    // The slot of the reading at a position, 0 to size() - 1.
    std::int32_t slotAt(std::size_t position) const {
        return slots_ ? slots_[position] : static_cast<std::int32_t>(position + 1);
    }

    const MeasurementStore& store() const { return *store_; }
    const SharedStore& sharedStore() const { return store_; }
    // Null when every record is in the sequence.
    const SharedSlots& chosenSlots() const { return chosenSlots_; }

    // The same readings: the same store and the same choice of slots.
    friend bool operator==(const ReadingSequence& a, const ReadingSequence& b) {
        return a.store_ == b.store_ && a.chosenSlots_ == b.chosenSlots_;
    }
    friend bool operator!=(const ReadingSequence& a, const ReadingSequence& b) { return !(a == b); }

private:
    SharedStore store_;
    SharedSlots chosenSlots_;
    const std::int32_t* slots_ = nullptr;  // the chosen slots' first, read often
    std::size_t size_ = 0;
};

// A run of a sequence: positions first to last, both included; none when first >
// last. What a chart shows is one.
struct ShownReadings {
    ReadingSequence sequence;
    std::size_t first = 1;
    std::size_t last = 0;

    std::size_t count() const { return first > last ? 0 : last - first + 1; }
    std::int32_t slotAt(std::size_t position) const { return sequence.slotAt(position); }
    const MeasurementStore& store() const { return sequence.store(); }
};

}  // namespace data
