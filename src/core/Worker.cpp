#include "core/Worker.h"

#include <QThread>

#include <algorithm>

QThreadPool *workerPool()
{
    // Destroyed at exit, once the work it still holds is done.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        return true;
    }();
    Q_UNUSED(sized);
    return &pool;
}
