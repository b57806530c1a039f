#pragma once

// Work that nobody awaits: a button's action, a reload after a switch. The
// task runs on as any coroutine does; an exception it ends with is not lost
// with it but written to the console, naming the work, and where a person
// waits for the work the unknown-error message is shown too.

#include <QCoro/QCoroTask>
#include <QString>

enum class TellUser { No, Yes };

void startDetached(QCoro::Task<void> task, QString what, TellUser tell = TellUser::No);

namespace detached_detail {
template<typename T> QCoro::Task<> withoutResult(QCoro::Task<T> task)
{
    co_await task;
}
} // namespace detached_detail

// Work whose result nobody reads: only its failure is told.
template<typename T> void startDetached(QCoro::Task<T> task, QString what, TellUser tell = TellUser::No)
{
    startDetached(detached_detail::withoutResult(std::move(task)), std::move(what), tell);
}
