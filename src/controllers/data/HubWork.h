#pragma once

#include "core/Worker.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace hub {

// Work off the user-interface thread goes through the program's one helper.
using ::onWorker;

namespace detail {
template<class T>
QCoro::Task<> takeSettled(QCoro::Task<T> task, std::optional<T> *value, std::exception_ptr *error)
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
