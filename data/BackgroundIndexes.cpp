#include "data/BackgroundIndexes.h"

#include <stdexcept>

namespace data {
namespace {

class CalledOff : public std::runtime_error {
public:
    CalledOff() : std::runtime_error("Called off") {}
};

}  // namespace

BackgroundIndexes::BackgroundIndexes(ReadingSequence sequence) : sequence_(std::move(sequence)) {
    thread_ = std::make_unique<WorkerThreads>(1, [this] { make(); });
}

BackgroundIndexes::~BackgroundIndexes() {
    stop_ = true;
    thread_->join();
}

void BackgroundIndexes::make() noexcept {
    const PieceRunner shared = [this](std::size_t count,
                                      const std::function<void(std::size_t)>& piece) {
        runShared(count, piece);
    };
    std::shared_ptr<const ElapsedTime> time;
    std::unique_ptr<ReadingIndexes> made;
    std::exception_ptr failure;
    try {
        time = std::make_shared<const ElapsedTime>(sequence_, shared);
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        time_ = time;
        timeMade_ = true;
    }
    changed_.notify_all();
    if (time) {
        try {
            made = std::make_unique<ReadingIndexes>(sequence_, time, shared);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const ReadingIndexes* indexes = made.get();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        indexes_ = std::move(made);
        failure_ = failure;
        indexesMade_ = true;
    }
    changed_.notify_all();
    if (indexes != nullptr) {
        try {
            indexes->days(shared);
        } catch (...) {
            // Left for the caller to make when it asks (called off, out of memory).
        }
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
}

void BackgroundIndexes::runShared(std::size_t count,
                                  const std::function<void(std::size_t)>& piece) {
    auto pieces = std::make_shared<PieceWork>(count, [this, &piece](std::size_t index) {
        if (stop_) {
            throw CalledOff();
        }
        piece(index);
    });
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pieces_ = pieces;
    }
    changed_.notify_all();
    pieces->finish();  // waits for the pieces a caller runs too
}

void BackgroundIndexes::helpUntil(const bool& made) {
    std::shared_ptr<PieceWork> helped;
    for (;;) {
        std::shared_ptr<PieceWork> pieces;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return made || pieces_ != helped; });
            if (made) {
                return;
            }
            pieces = pieces_;
        }
        pieces->runPieces();
        helped = pieces;
    }
}

const ReadingIndexes& BackgroundIndexes::get() {
    if (!joined_) {
        if (thread_->count() > 0) {
            helpUntil(indexesMade_);
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        if (indexes_) {
            // The thread only reads them now, but for the days' index, which
            // ReadingIndexes makes once whoever asks.
            return *indexes_;
        }
    }
    if (!joined_) {
        thread_->join();
        joined_ = true;
    }
    // The thread has ended: what it left is the caller's alone.
    if (!indexes_) {
        if (failure_) {
            const std::exception_ptr failure = failure_;
            failure_ = nullptr;
            std::rethrow_exception(failure);
        }
        // No thread could be had, or making them failed before: made here, on every
        // processor, as the user waits (around the time made already, if it was).
        const PieceRunner run = sideBySide(usefulThreads(8));
        indexes_ = time_ ? std::make_unique<ReadingIndexes>(sequence_, time_, run)
                         : std::make_unique<ReadingIndexes>(sequence_, run);
    }
    return *indexes_;
}

const DayIndex& BackgroundIndexes::days() {
    const ReadingIndexes& indexes = get();
    if (!joined_ && thread_->count() > 0) {
        helpUntil(ended_);
    }
    return indexes.days();
}

const ElapsedTime& BackgroundIndexes::time() {
    if (!joined_ && thread_->count() > 0) {
        helpUntil(timeMade_);
        const std::lock_guard<std::mutex> lock(mutex_);
        if (time_) {
            return *time_;  // never changed once set
        }
    }
    return get().time();
}

}  // namespace data
