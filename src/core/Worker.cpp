#include "core/Worker.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

// Work still on the pool when the application object goes is finished
// then, while every static of the program is alive: left to the pool's own
// destructor, it would run among the statics' destructors (the JSON reader's
// per-processor tables among them) and end the process on what is gone.
void finishWorkers()
{
    workerPool()->waitForDone();
}

} // namespace

QThreadPool *workerPool()
{
    // Destroyed at exit, once the work it still holds is done.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        qAddPostRoutine(finishWorkers);
        return true;
    }();
    Q_UNUSED(sized);
    return &pool;
}
