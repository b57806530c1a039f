#include "platform/NextSignal.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <type_traits>

namespace {

class Form : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void closed(int form, bool saved, const QString &title);
    void counted(int count);
    void loaded();
};

using Closed = std::tuple<int, bool, QString>;

static_assert(std::is_same_v<NextSignal<Form, decltype(&Form::closed)>::Result, Closed>);
static_assert(std::is_same_v<NextSignal<Form, decltype(&Form::counted)>::Result, int>);
static_assert(std::is_same_v<NextSignal<Form, decltype(&Form::loaded)>::Result, std::tuple<>>);

void drain()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// Waits for two closings, a fresh awaiter for each, as a form's caller does
// when the first closing was another form's.
QCoro::Task<> twoClosings(Form *form, QList<Closed> *seen)
{
    while (seen->size() < 2) {
        auto closing = nextSignal(form, &Form::closed);
        const Closed closed = co_await closing;
        seen->append(closed);
    }
}

// Waits for form 2's closing among others', as a form's caller does.
QCoro::Task<> closingOf(int form, Form *forms, std::optional<Closed> *seen)
{
    auto closings = signalQueue(forms, &Form::closed);
    for (;;) {
        auto closing = closings.next();
        const Closed closed = co_await closing;
        if (std::get<0>(closed) == form) {
            *seen = closed;
            co_return;
        }
    }
}

QCoro::Task<> countOf(NextSignal<Form, decltype(&Form::counted)> counted, int *seen)
{
    *seen = co_await counted;
}

} // namespace

TEST(NextSignalTest, TwoEmissionsInOneTurnResumeOnceWithTheFirstAndReachNoFreedAwaiter)
{
    Form form;
    QList<Closed> seen;
    QCoro::Task<> waiting = twoClosings(&form, &seen);
    // Saved, then closed by the page going: both calls are queued before the
    // first resumes the coroutine, which then frees that awaiter.
    Q_EMIT form.closed(1, true, QStringLiteral("Party"));
    Q_EMIT form.closed(1, false, QString());
    drain();
    ASSERT_EQ(seen, QList<Closed>({ Closed(1, true, QStringLiteral("Party")) }));
    EXPECT_FALSE(waiting.isReady());

    // The awaiter made after them hears the next turn's emission.
    Q_EMIT form.closed(2, true, QStringLiteral("Hats"));
    drain();
    EXPECT_EQ(seen.value(1), Closed(2, true, QStringLiteral("Hats")));
    EXPECT_TRUE(waiting.isReady());
}

TEST(NextSignalTest, AnEmissionBeforeTheAwaitIsKeptAndADroppedAwaiterHearsNothing)
{
    Form form;
    int seen = 0;
    {
        // Listening starts when it is made, as a caller sets it up before
        // the action that answers it.
        auto counted = nextSignal(&form, &Form::counted);
        Q_EMIT form.counted(3);
        drain();
        QCoro::Task<> taking = countOf(counted, &seen);
        EXPECT_TRUE(taking.isReady());
        EXPECT_EQ(seen, 3);
    }
    // Gone before the emission: its queued call finds nobody.
    {
        auto dropped = nextSignal(&form, &Form::counted);
        Q_EMIT form.counted(4);
    }
    drain();
    EXPECT_EQ(seen, 3);
}

TEST(NextSignalTest, AQueueKeepsEveryEmissionSoTheAwaitedOneAmongOthersInOneTurnIsTaken)
{
    Form form;
    std::optional<Closed> seen;
    QCoro::Task<> waiting = closingOf(2, &form, &seen);
    // Another form's closing and this one's, in one turn.
    Q_EMIT form.closed(1, false, QString());
    Q_EMIT form.closed(2, true, QStringLiteral("Party"));
    drain();
    ASSERT_TRUE(waiting.isReady());
    EXPECT_EQ(seen, Closed(2, true, QStringLiteral("Party")));
    // Gone with its coroutine, the queue hears no more.
    Q_EMIT form.closed(2, false, QString());
    drain();
    EXPECT_EQ(seen, Closed(2, true, QStringLiteral("Party")));
}

#include "NextSignalTest.moc"
