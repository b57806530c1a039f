#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace hub {

// Runs `work` on a worker thread and completes with its result on the
// calling thread. An exception thrown by the work is rethrown at the
// co_await, with its own type (a store error stays a store error).
template<class F> QCoro::Task<std::invoke_result_t<F>> onWorker(F work)
{
    using R = std::invoke_result_t<F>;
    QFuture<std::variant<R, std::exception_ptr>> future
        = QtConcurrent::run([work = std::move(work)]() mutable -> std::variant<R, std::exception_ptr> {
              try {
                  return work();
              } catch (...) {
                  return std::current_exception();
              }
          });
    std::variant<R, std::exception_ptr> outcome = co_await future;
    if (auto *error = std::get_if<std::exception_ptr>(&outcome))
        std::rethrow_exception(*error);
    R result = std::get<R>(std::move(outcome));
    co_return result;
}

namespace detail {
template<class T> QCoro::Task<> takeSettled(QCoro::Task<T> task, std::optional<T> *value, std::exception_ptr *error)
{
    try {
        *value = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
}
} // namespace detail

// The value of a task that has already completed (a store count, which runs
// within its call), taken on whichever thread holds it; its error is
// rethrown. A task still running is a logic error.
template<class T> T settledValue(QCoro::Task<T> task)
{
    if (!task.isReady())
        throw std::logic_error("the task has not completed");
    std::optional<T> value;
    std::exception_ptr error;
    // A completed task resumes its awaiter at once: this runs to its end here.
    QCoro::Task<> taking = detail::takeSettled(std::move(task), &value, &error);
    if (error)
        std::rethrow_exception(error);
    if (!value)
        throw std::logic_error("the task gave no value");
    return std::move(*value);
}

} // namespace hub
