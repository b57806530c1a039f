#pragma once

// Awaiting a signal from a coroutine.
//
//   co_await nextSignal(object, &Object::signal)
//       the signal's next emission, as its value (one argument), a tuple of
//       its values (several) or an empty tuple (none);
//   auto answers = signalQueue(object, &Object::signal);
//   ... co_await answers.next() ...
//       every emission in turn, none lost: for a caller that waits for one
//       answer among several (a form's closing among other forms').
//
// Both listen from the moment they are made, so an emission between making
// and awaiting is not missed, and resume the coroutine from the event loop,
// never from inside the emitter.
//
// Made for signals that fire twice in one turn (a form saved, then closed):
// the second emission's queued call may arrive after the coroutine has gone
// on and freed its awaiter. QCoro's own signal awaiter is reached from that
// call through a pointer into the freed frame; here the call holds only a
// weak hold on the waiting state and finds it gone.
//
// Like QCoro's, neither resumes once the object is destroyed while it waits.

#include <QMetaObject>
#include <QObject>

#include <coroutine>
#include <deque>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace next_signal_detail {

template<typename Signal> struct SignalOf;
template<typename T, typename... Args> struct SignalOf<void (T::*)(Args...)>
{
    using Values = std::tuple<std::remove_cvref_t<Args>...>;
};

template<typename Values> struct ResultOf
{
    using type = Values;
};
template<typename Value> struct ResultOf<std::tuple<Value>>
{
    using type = Value;
};

// What the emitter's queued calls leave for the coroutine. Shared by the
// copies a coroutine's promise may make of an awaiter; the last of them to go
// stops the listening.
template<typename Result> struct Heard
{
    Heard() = default;
    Heard(const Heard &) = delete;
    Heard &operator=(const Heard &) = delete;
    ~Heard() { QObject::disconnect(connection); }

    std::deque<Result> results;
    std::coroutine_handle<> waiting;
    QMetaObject::Connection connection;
};

template<typename Result> struct Awaiter
{
    std::shared_ptr<Heard<Result>> heard;

    bool await_ready() const noexcept { return !heard->results.empty(); }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { heard->waiting = waiting; }
    Result await_resume()
    {
        Result first = std::move(heard->results.front());
        heard->results.pop_front();
        return first;
    }
};

template<typename Signal> using ResultOfSignal = typename ResultOf<typename SignalOf<Signal>::Values>::type;

template<typename Result, typename T, typename Signal, typename... Args>
std::shared_ptr<Heard<Result>> listen(T *object, Signal signal, std::tuple<Args...>)
{
    auto heard = std::make_shared<Heard<Result>>();
    heard->connection = QObject::connect(
        object, signal, object,
        [held = std::weak_ptr<Heard<Result>>(heard)](const Args &...values) {
            // Held here, the state outlives the awaiter the resumed coroutine
            // may free.
            const std::shared_ptr<Heard<Result>> state = held.lock();
            if (!state)
                return;
            state->results.emplace_back(values...);
            if (const std::coroutine_handle<> waiting = std::exchange(state->waiting, {}))
                waiting.resume();
        },
        Qt::QueuedConnection);
    return heard;
}

// What `signal` of `object` says from now on.
template<typename T, typename Signal>
std::shared_ptr<Heard<ResultOfSignal<Signal>>> listen(T *object, Signal signal)
{
    return listen<ResultOfSignal<Signal>>(object, signal, typename SignalOf<Signal>::Values {});
}

} // namespace next_signal_detail

// The awaiter nextSignal() hands back: the first of what it hears. It hears
// no more once the coroutine is past it and it goes.
template<typename T, typename Signal>
class NextSignal : public next_signal_detail::Awaiter<next_signal_detail::ResultOfSignal<Signal>>
{
public:
    using Result = next_signal_detail::ResultOfSignal<Signal>;

    NextSignal(T *object, Signal signal)
        : next_signal_detail::Awaiter<Result> { next_signal_detail::listen(object, signal) }
    {
    }
};

template<typename T, typename Signal> NextSignal<T, Signal> nextSignal(T *object, Signal signal)
{
    return NextSignal<T, Signal>(object, signal);
}

// The listener signalQueue() hands back: next() awaits the oldest emission
// not yet taken.
template<typename T, typename Signal> class SignalQueue
{
public:
    using Result = next_signal_detail::ResultOfSignal<Signal>;

    SignalQueue(T *object, Signal signal)
        : m_heard(next_signal_detail::listen(object, signal))
    {
    }

    next_signal_detail::Awaiter<Result> next() const { return { m_heard }; }

private:
    std::shared_ptr<next_signal_detail::Heard<Result>> m_heard;
};

template<typename T, typename Signal> SignalQueue<T, Signal> signalQueue(T *object, Signal signal)
{
    return SignalQueue<T, Signal>(object, signal);
}
