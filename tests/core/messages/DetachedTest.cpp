/*
 * Starts coroutines that nobody awaits and checks where a failure ends up: in the log, with the
 * name of the work, and in the message list if the caller asked for that. A replaced Qt message
 * handler gathers the log lines while the test drives the event loop.
 */
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A Qt message handler is a plain function and cannot capture, so the test's list reaches it
// through this pointer; while it is null, lines are dropped.
QStringList *g_detachedLines = nullptr;

void keepLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (g_detachedLines)
        g_detachedLines->append(text);
}

// Fails after a wait, as work that went to the server would.
QCoro::Task<> failLater(bool *reached)
{
    QTimer timer;
    timer.start(1);
    co_await timer;
    *reached = true;
    throw std::runtime_error("the reply could not be read");
}

QCoro::Task<> succeedLater(bool *reached)
{
    QTimer timer;
    timer.start(1);
    co_await timer;
    *reached = true;
}

int errorBars(const MessageService &messages)
{
    int n = 0;
    for (int i = 0; i < messages.rowCount(); ++i)
        n += messages.data(messages.index(i), MessageService::MessageRole).toString()
            == u"An unknown error occurred. Please try again.";
    return n;
}

} // namespace

// A failure of work nobody awaits reaches the console, naming the work, and
// the person waiting for it; work that succeeds says nothing.
TEST(Detached, AFailureIsToldAndASuccessIsQuiet)
{
    MessageService messages;
    QStringList lines;
    g_detachedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);

    struct Case
    {
        bool fails;
        TellUser tell;
        int bars;
    };
    for (const Case c : { Case { true, TellUser::Yes, 1 }, Case { true, TellUser::No, 0 },
             Case { false, TellUser::Yes, 0 } }) {
        lines.clear();
        // The service is shared by all rows and may still hold an earlier bar, so each row counts
        // only what it adds.
        const int before = errorBars(messages);
        bool reached = false;
        startDetached(c.fails ? failLater(&reached) : succeedLater(&reached),
            QStringLiteral("Saving the shop"), c.tell);
        EXPECT_TRUE(waits::until([&] { return reached; }));
        // Lets anything the finished work has queued arrive before the bars and lines are
        // compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(errorBars(messages) - before, c.bars);
        if (c.fails)
            EXPECT_EQ(
                lines, QStringList { QStringLiteral("Saving the shop failed: the reply could not be read") });
        else
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    }

    // The handler goes back before the list leaves scope; otherwise a later message would be
    // appended to a destroyed list.
    qInstallMessageHandler(previous);
    g_detachedLines = nullptr;
}
