#pragma once
// A sequence's indexes made on a thread of their own as soon as the sequence is
// known (after a load, after a change of group), so that the first statistics asked
// for are ready, or nearly so; the table per day's index after them. A caller that asks before they
// are made joins in, piece by piece, so that it waits half as long on two processors. Where no
// thread can be had, the caller makes them when it first asks, on every processor there is.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "data/ReadingIndexes.h"
#include "data/SideBySide.h"

namespace data {

class BackgroundIndexes {
public:
    explicit BackgroundIndexes(ReadingSequence sequence);
    // Calls the making off and waits for the thread.
    ~BackgroundIndexes();
    BackgroundIndexes(const BackgroundIndexes&) = delete;
    BackgroundIndexes& operator=(const BackgroundIndexes&) = delete;

    const ReadingSequence& sequence() const { return sequence_; }
    // The indexes, once made. Throws what making them threw (running out of memory,
    // say); the next call tries again, here.
    const ReadingIndexes& get();
    // The index of the days, once made; made here if the thread could not.
    const DayIndex& days();
    // The sequence's time, made before the rest (the time axis needs no more), so
    // that a caller that wants only this waits for only this.
    const ElapsedTime& time();

private:
    void make() noexcept;
    // Runs the pieces on the background thread, where a waiting caller can join in.
    void runShared(std::size_t count, const std::function<void(std::size_t)>& piece);
    // Runs pieces until the flag is set.
    void helpUntil(const bool& made);

    ReadingSequence sequence_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<PieceWork> pieces_;  // those being made now
    bool timeMade_ = false;              // time_ set, or its making failed
    bool indexesMade_ = false;           // indexes_ or failure_ set
    bool ended_ = false;                 // the days' index too
    bool joined_ = false;                // the caller's alone
    std::shared_ptr<const ElapsedTime> time_;
    std::unique_ptr<ReadingIndexes> indexes_;
    std::exception_ptr failure_;
    std::unique_ptr<WorkerThreads> thread_;  // last: joined before the rest goes
};

}  // namespace data
