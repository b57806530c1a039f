#pragma once

// Taking an asynchronous result in a test.

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

// Runs the event loop until the task is done; gives its result or throws its
// error. `resumedOn`, when given, receives the thread the task finished on.
template<typename T> T settle(QCoro::Task<T> task, QThread **resumedOn = nullptr)
{
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        try {
            result = co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        if (resumedOn)
            *resumedOn = QThread::currentThread();
        done = true;
    };
    auto outer = run();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}
