#include "data/SideBySide.h"

#include <algorithm>

#include "data/VectorState.h"

namespace data {
namespace {

// A thread limit or an address space too full for another stack shows as a
// system_error (EAGAIN), a lack of memory for the thread's state as bad_alloc.
std::thread startSystemThread(std::function<void()> work) {
    return std::thread(std::move(work));
}

std::mutex starterGuard;
ThreadStarter& currentStarter() {
    static ThreadStarter starter = startSystemThread;
    return starter;
}

std::thread startThread(const std::function<void()>& work) noexcept {
    try {
        ThreadStarter starter;
        {
            const std::lock_guard<std::mutex> lock(starterGuard);
            starter = currentStarter();
        }
        return starter(work);
    } catch (...) {  // none to be had, or no memory even to ask for one
        return std::thread();
    }
}

}  // namespace

void setThreadStarter(ThreadStarter starter) {
    const std::lock_guard<std::mutex> lock(starterGuard);
    currentStarter() = starter ? std::move(starter) : ThreadStarter(startSystemThread);
}

WorkerThreads::WorkerThreads(std::size_t wanted, const std::function<void()>& work) {
    try {
        threads_.reserve(wanted);
    } catch (const std::bad_alloc&) {
        return;  // no room to keep a thread: none is started
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        std::thread thread = startThread(work);
        if (!thread.joinable()) {
            break;  // one that could not start says the rest would not either
        }
        threads_.push_back(std::move(thread));  // reserved: cannot throw
    }
}

WorkerThreads::~WorkerThreads() {
    join();
}

void WorkerThreads::join() noexcept {
    for (std::thread& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

PieceWork::PieceWork(std::size_t count, std::function<void(std::size_t piece)> piece)
    : count_(count), piece_(std::move(piece)), failedPiece_(count) {}

void PieceWork::runPieces() noexcept {
    for (std::size_t index = next_++; index < count_; index = next_++) {
        std::exception_ptr failure;
        if (!failed_) {
            clearUpperVectorState();
            try {
                piece_(index);
            } catch (...) {
                failure = std::current_exception();
                failed_ = true;  // the pieces not yet started are given up
            }
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        if (failure && index < failedPiece_) {
            failedPiece_ = index;
            failure_ = failure;
        }
        if (++ended_ == count_) {
            allDone_.notify_all();
        }
    }
}

void PieceWork::finish() {
    runPieces();
    std::unique_lock<std::mutex> lock(mutex_);
    allDone_.wait(lock, [this] { return ended_ == count_; });
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

std::size_t usefulThreads(std::size_t most) {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                   std::max<std::size_t>(most, 1));
}

void runSideBySide(std::size_t count, std::size_t threads,
                   const std::function<void(std::size_t piece)>& piece) {
    PieceWork work(count, piece);
    // The caller is one of the threads.
    const std::size_t others = std::min(count, std::max<std::size_t>(threads, 1)) - (count > 0);
    const WorkerThreads helpers(others, [&work] { work.runPieces(); });
    work.finish();
}

PieceRunner sideBySide(std::size_t threads) {
    return [threads](std::size_t count, const std::function<void(std::size_t)>& piece) {
        runSideBySide(count, threads, piece);
    };
}

}  // namespace data
