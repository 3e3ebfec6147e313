#pragma once
// Blocks of bytes made on worker threads and handed to the caller in order, so that
// the caller can write one block while the next ones are being made. A few blocks are
// made ahead at most, which bounds the memory. With no workers (none asked for, or
// none to be had), the caller makes each block itself when it asks for it: the
// plain path the threaded one must match.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "data/SideBySide.h"

namespace data {

class OrderedBlocks {
public:
    // Makes block `index` into `out`, which has `blockRoom` bytes; returns how many
    // it wrote. Called on the workers, at the same time for different blocks.
    using MakeBlock = std::function<std::size_t(std::size_t index, char* out)>;

    // Starts as many of the workers as can be had.
    OrderedBlocks(std::size_t blockCount, std::size_t blockRoom, std::size_t workers,
                  MakeBlock make);
    // Stops making blocks and waits for the workers.
    ~OrderedBlocks();
    OrderedBlocks(const OrderedBlocks&) = delete;
    OrderedBlocks& operator=(const OrderedBlocks&) = delete;

    // The next block's bytes, valid until the next call; rethrows what making it
    // threw. Only as many calls as there are blocks.
    std::string_view next();

    // Workers worth starting on this machine: one per processor, a few at most.
    static std::size_t usefulWorkers();

private:
    struct Slot {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        bool ready = false;
        std::exception_ptr failure;
    };

    void work();
    void make(Slot& slot, std::size_t index) noexcept;
    std::size_t released() const { return handedOut_ ? taken_ - 1 : taken_; }

    const std::size_t blockCount_;
    const std::size_t blockRoom_;
    const MakeBlock make_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t claimed_ = 0;  // blocks a worker has started
    std::size_t taken_ = 0;    // blocks handed to the caller
    bool handedOut_ = false;   // the last block handed out is still in use
    bool stopping_ = false;
    // Last, so that they are joined before anything they use goes.
    std::unique_ptr<WorkerThreads> workers_;
};

}  // namespace data
