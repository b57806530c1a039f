#pragma once

// Work that nobody awaits: a button's action, a reload after a switch. The
// task runs on as any coroutine does; an exception it ends with is not lost
// with it but written to the console, naming the work, and where a person
// waits for the work the unknown-error message is shown too.

#include <QString>

namespace QCoro {
template<typename T> class Task;
}

enum class TellUser { No, Yes };

void startDetached(QCoro::Task<void> task, QString what, TellUser tell = TellUser::No);
