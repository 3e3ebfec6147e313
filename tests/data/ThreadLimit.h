#pragma once
// A thread limit (a container's pids limit, ulimit -u) while it lives: the first
// `allowed` threads the program's side-by-side work asks for start, every later
// one fails as std::thread fails under one (EAGAIN).

#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

#include "data/SideBySide.h"

namespace fixtures {

class ThreadLimit {
public:
    explicit ThreadLimit(int allowed) : allowed_(allowed) {
        data::setThreadStarter([this](std::function<void()> work) {
            if (allowed_-- <= 0) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            return std::thread(std::move(work));
        });
    }
    ~ThreadLimit() { data::setThreadStarter(nullptr); }
    ThreadLimit(const ThreadLimit&) = delete;
    ThreadLimit& operator=(const ThreadLimit&) = delete;

private:
    std::atomic<int> allowed_;
};

}  // namespace fixtures
