/*
 * Builds a sequence over a shared store, keeping the chosen slots' first element and their count
 * so that slotAt and size need no further lookup.
 */
#include "data/ReadingSequence.h"

namespace data {

ReadingSequence::ReadingSequence() : ReadingSequence(std::make_shared<const MeasurementStore>()) {}

ReadingSequence::ReadingSequence(SharedStore store, SharedSlots chosenSlots)
    : store_(std::move(store)), chosenSlots_(std::move(chosenSlots)) {
    if (chosenSlots_) {
        slots_ = chosenSlots_->data();
        size_ = chosenSlots_->size();
    } else {
        // With no slots chosen, every record counts, and slotAt maps position p to slot p + 1.
        size_ = static_cast<std::size_t>(store_->RecordCount());
    }
}

}  // namespace data
