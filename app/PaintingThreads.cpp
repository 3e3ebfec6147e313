#include "app/PaintingThreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace app {

int keepPaintingThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);  // kept once started
    const int wanted = pool->maxThreadCount();
    // Tasks that all wait until each has a thread of its own: as many threads start.
    // They share what they wait on, which outlives any task a thread never came for.
    struct Gate {
        QSemaphore started;
        QSemaphore open;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < wanted; ++i) {
        pool->start([gate] {
            gate->started.release();
            gate->open.acquire();
        });
    }
    int started = 0;
    while (started < wanted && gate->started.tryAcquire(1, 2000)) {
        ++started;
    }
    gate->open.release(wanted);
    // No more than those: the pool never asks for a thread that may not come.
    pool->setMaxThreadCount(std::max(started, 1));
    return started;
}

}  // namespace app
