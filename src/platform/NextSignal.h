#pragma once

// co_await nextSignal(object, &Object::signal): the signal's next emission,
// as its value (one argument), a tuple of its values (several) or an empty
// tuple (none). It listens from the moment it is made, so an emission between
// making it and awaiting it is not missed, and it resumes the coroutine from
// the event loop, never from inside the emitter.
//
// Made for signals that fire twice in one turn (a form saved, then closed):
// the second emission's queued call may arrive after the coroutine has gone
// on and freed the awaiter. QCoro's own signal awaiter is reached from that
// call through a pointer into the freed frame; here the call holds only a
// weak hold on the waiting state and finds it gone, or already answered.
//
// Like QCoro's, it never resumes once the object is destroyed while it waits.

#include <QMetaObject>
#include <QObject>

#include <coroutine>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace next_signal_detail {

template<typename Signal> struct SignalOf;
template<typename T, typename... Args> struct SignalOf<void (T::*)(Args...)> {
    using Values = std::tuple<std::remove_cvref_t<Args>...>;
};

template<typename Values> struct ResultOf {
    using type = Values;
};
template<typename Value> struct ResultOf<std::tuple<Value>> {
    using type = Value;
};

} // namespace next_signal_detail

template<typename T, typename Signal> class NextSignal
{
    using Values = typename next_signal_detail::SignalOf<Signal>::Values;

public:
    using Result = typename next_signal_detail::ResultOf<Values>::type;

    NextSignal(T *object, Signal signal)
        : m_state(std::make_shared<State>())
    {
        m_state->connection = connectTo(object, signal, std::weak_ptr<State>(m_state), Values {});
    }

    bool await_ready() const noexcept { return m_state->result.has_value(); }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { m_state->waiting = waiting; }
    Result await_resume() { return std::move(*m_state->result); }

private:
    // Shared by the copies a coroutine's promise may make of the awaiter;
    // the last of them to go stops the listening.
    struct State {
        State() = default;
        State(const State &) = delete;
        State &operator=(const State &) = delete;
        ~State() { QObject::disconnect(connection); }

        std::optional<Result> result;
        std::coroutine_handle<> waiting;
        QMetaObject::Connection connection;
    };

    template<typename... Args>
    static QMetaObject::Connection connectTo(T *object, Signal signal, std::weak_ptr<State> held, std::tuple<Args...>)
    {
        return QObject::connect(
            object, signal, object,
            [held = std::move(held)](const Args &...values) {
                // Held here, the state outlives the awaiter the resumed
                // coroutine may free.
                const std::shared_ptr<State> state = held.lock();
                if (!state || state->result)
                    return;
                QObject::disconnect(state->connection);
                state->result.emplace(values...);
                if (const std::coroutine_handle<> waiting = std::exchange(state->waiting, {}))
                    waiting.resume();
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<State> m_state;
};

template<typename T, typename Signal> NextSignal<T, Signal> nextSignal(T *object, Signal signal)
{
    return NextSignal<T, Signal>(object, signal);
}
