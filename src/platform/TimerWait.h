#pragma once

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QTimer>

#include <chrono>

// A pause of a coroutine on the event loop's timer: what a poll or a retry
// waits between its tries where no test hands it a wait of its own.
inline QCoro::Task<> timerWait(std::chrono::milliseconds delay)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delay);
    co_await timer;
}
