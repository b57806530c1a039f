#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

// The program's own workers: the restores, store reads and writes. Qt's
// global pool stays free for what Qt itself hands to it (converting a
// picture while a page is built waits for one of its threads), so a long
// restore on a two-core machine never holds up the window. At least four
// threads, however few cores.
QThreadPool *workerPool();

// Runs `work` on the workers' pool and hands its result to the awaiting
// coroutine, moved out once. The result never passes through the future's
// result store: a store keeps a copy that the pool thread may release while
// the caller already goes on, and a large list of records built on the
// worker would then be freed by two threads at once. An exception thrown by
// the work is rethrown where the result is awaited.
template<class F> QCoro::Task<std::invoke_result_t<F>> onWorker(F work)
{
    using R = std::invoke_result_t<F>;
    struct Slot
    {
        std::optional<R> value;
        std::exception_ptr error;
    };
    auto slot = std::make_shared<Slot>();
    QFuture<void> done = QtConcurrent::run(workerPool(), [slot, work = std::move(work)]() mutable {
        try {
            slot->value.emplace(work());
        } catch (...) {
            slot->error = std::current_exception();
        }
    });
    co_await done;
    if (slot->error)
        std::rethrow_exception(slot->error);
    co_return std::move(*slot->value);
}
