#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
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

} // namespace hub
