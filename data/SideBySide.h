#pragma once
// Work meant to run side by side on the processors, which never fails for want of
// a thread: where none can be started (a thread limit, an address space nearly
// used up), the work runs on the caller's thread instead, only slower. Threads
// started are joined on every path, and the first failure of the work (by the
// pieces' order) is thrown on to the caller once every piece has stopped.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace data {

// Starts a thread running the function; throws as std::thread does (or returns a
// thread that is not joinable) when none can be had. Tests replace it to make
// starting fail as a thread limit does; nullptr puts the system's back.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;
void setThreadStarter(ThreadStarter starter);

// Threads that each run a function until it returns, as many as could be started
// (perhaps none); all are joined when this goes, whatever happened meanwhile.
class WorkerThreads {
public:
    WorkerThreads(std::size_t wanted, const std::function<void()>& work);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    std::size_t count() const { return threads_.size(); }
    // Waits for every thread to return.
    void join() noexcept;

private:
    std::vector<std::thread> threads_;
};

// Pieces of work, piece(0) to piece(count - 1), each run once by whichever thread
// asks for the next one first: any thread may join in at any time.
class PieceWork {
public:
    PieceWork(std::size_t count, std::function<void(std::size_t piece)> piece);

    // Runs pieces on this thread until none is left to start.
    void runPieces() noexcept;
    // Runs pieces here too, then waits until every piece has run or been given up;
    // throws the failure of the first piece that failed.
    void finish();

private:
    const std::size_t count_;
    const std::function<void(std::size_t)> piece_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::condition_variable allDone_;
    std::size_t ended_ = 0;  // pieces run or given up
    std::size_t failedPiece_;
    std::exception_ptr failure_;
};

// Runs pieces of work on threads: the way a sequence's indexes are made, side by
// side now, or a piece at a time as a background thread and a waiting caller ask.
using PieceRunner =
    std::function<void(std::size_t count, const std::function<void(std::size_t piece)>& piece)>;

// Threads worth starting for work spread over the processors: one per processor,
// at most `most`.
std::size_t usefulThreads(std::size_t most);

// Runs piece(0) to piece(count - 1), each once, on the caller's thread and on up to
// `threads` - 1 more, as many as there are. Returns when every piece has run or
// been given up after a failure; throws the failure of the first piece that
// failed.
void runSideBySide(std::size_t count, std::size_t threads,
                   const std::function<void(std::size_t piece)>& piece);

// A runner that runs them side by side on up to `threads` threads.
PieceRunner sideBySide(std::size_t threads);

}  // namespace data
