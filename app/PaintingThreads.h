#pragma once

namespace app {

// Qt's painting hands large fills and image conversions to its global thread pool
// and waits for them. A pool thread that cannot start (a thread limit reached while
// the program runs) leaves that wait, and so the window, hung for good. This starts
// the pool's threads at once, while threads can be had, and keeps them for the
// program's life, so that painting never needs another. Returns how many it keeps.
int keepPaintingThreads();

}  // namespace app
