/*
 * Blocks are made in a ring of slots. A worker claims the next block number under the mutex, fills
 * slot index modulo the ring size, and marks it ready. Each call to next() frees the previous
 * block's slot and then waits for the next one. A worker may claim a block only while fewer blocks
 * than the ring holds are claimed but unreleased, so no slot is refilled before the caller is done
 * with it.
 */
#include "data/OrderedBlocks.h"

#include <algorithm>

namespace data {

OrderedBlocks::OrderedBlocks(std::size_t blockCount, std::size_t blockRoom, std::size_t workers,
                             MakeBlock make)
    : blockCount_(blockCount), blockRoom_(blockRoom), make_(std::move(make)) {
    // Two blocks ahead for each worker keep them busy while the caller writes.
    slots_.resize(workers == 0 ? 1 : std::min(blockCount, 2 * workers + 1));
    for (Slot& slot : slots_) {
        // Left uninitialised: the pages a block never fills are never touched.
        slot.bytes.reset(new char[blockRoom_]);  // NOLINT(cppcoreguidelines-owning-memory)
    }
    workers_ = std::make_unique<WorkerThreads>(std::min(workers, blockCount), [this] { work(); });
    if (workers_->count() == 0) {
        // With no thread started, blocks are made one at a time, so one slot is enough.
        slots_.resize(1);  // the caller makes each block in the one slot
    }
}

OrderedBlocks::~OrderedBlocks() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Setting stopping_ before joining lets a worker that is waiting for a free slot return
    // instead of waiting forever.
    workers_->join();
}

std::size_t OrderedBlocks::usefulWorkers() {
    return usefulThreads(4);
}

void OrderedBlocks::make(Slot& slot, std::size_t index) noexcept {
    try {
        // A throwing maker leaves an empty block carrying the exception, which next() rethrows
        // when that block's turn comes.
        slot.size = make_(index, slot.bytes.get());
    } catch (...) {
        slot.size = 0;
        slot.failure = std::current_exception();
    }
}

void OrderedBlocks::work() {
    for (;;) {
        std::size_t index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] {
                return stopping_ || claimed_ == blockCount_ ||
                       claimed_ < released() + slots_.size();
            });
            if (stopping_ || claimed_ == blockCount_) {
                return;
            }
            index = claimed_++;
        }
        // The slot is this worker's alone until it is marked ready.
        Slot& slot = slots_[index % slots_.size()];
        make(slot, index);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            slot.ready = true;
        }
        changed_.notify_all();
    }
}

std::string_view OrderedBlocks::next() {
    Slot* slot = nullptr;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (handedOut_) {
            // The previous slot is freed only now, because its bytes had to stay valid until this
            // call.
            slots_[(taken_ - 1) % slots_.size()].ready = false;
            handedOut_ = false;
            changed_.notify_all();
        }
        slot = &slots_[taken_ % slots_.size()];
        if (workers_->count() == 0) {
            make(*slot, taken_);
            slot->ready = true;
        }
        changed_.wait(lock, [slot] { return slot->ready; });
        ++taken_;
        handedOut_ = true;
    }
    if (slot->failure) {
        std::rethrow_exception(slot->failure);
    }
    return {slot->bytes.get(), slot->size};
}

}  // namespace data
