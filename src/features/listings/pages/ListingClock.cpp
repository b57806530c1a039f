/*
 * Runs delayed calls on Qt's timers or on an installed clock that is moved by hand.
 * DelayedCall::start queues itself with the current clock, or else uses a QTimer; advance then
 * fires what came due.
 */
#include "features/listings/pages/ListingClock.h"

#include <QTimer>

#include <algorithm>

ListingClock::~ListingClock()
{
    if (s_installed == this)
        s_installed = nullptr;
}

void ListingClock::add(DelayedCall *call, qint64 ms)
{
    m_due.append(Due { m_now.addMSecs(ms), call });
}

qsizetype ListingClock::pending() const
{
    return std::count_if(m_due.cbegin(), m_due.cend(), [](const Due &d) { return !d.call.isNull(); });
}

void ListingClock::advance(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
    // The stable sort keeps calls due at the same moment in the order they were added.
    std::stable_sort(m_due.begin(), m_due.end(), [](const Due &a, const Due &b) { return a.at < b.at; });
    // Due calls leave m_due before the first one fires, because a handler may call start and
    // append to it; such a call waits for the next advance.
    QList<QPointer<DelayedCall>> firing;
    while (!m_due.isEmpty() && m_due.constFirst().at <= m_now)
        firing.append(m_due.takeFirst().call);
    for (const QPointer<DelayedCall> &call : std::as_const(firing))
        if (call)
            Q_EMIT call->fired();
}

void DelayedCall::start(int ms)
{
    if (ListingClock *clock = ListingClock::current()) {
        clock->add(this, ms);
        return;
    }
    QTimer::singleShot(ms, this, [this] { Q_EMIT fired(); });
}

QDateTime DelayedCall::now() const
{
    const ListingClock *clock = ListingClock::current();
    return clock ? clock->now() : QDateTime::currentDateTime();
}

#include "moc_ListingClock.cpp"
