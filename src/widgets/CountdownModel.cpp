#include "widgets/CountdownModel.h"

void CountdownClock::setFixed(const QDateTime &fixed)
{
    if (fixed == m_fixed)
        return;
    m_fixed = fixed;
    Q_EMIT fixedChanged();
}

CountdownModel::CountdownModel(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CountdownModel::tick);
}

void CountdownModel::setPromotion(const Promotion &promotion)
{
    // A new record shown by a running countdown changes what the widget
    // draws from it (flash mark, target page), not the moment counted to.
    m_promotion = promotion;
    Q_EMIT promotionChanged();
    if (m_complete && !m_started)
        start();
}

void CountdownModel::setClock(CountdownClock *clock)
{
    if (clock == m_clock)
        return;
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = clock;
    // A moved clock is read at once.
    if (m_clock)
        connect(m_clock, &CountdownClock::fixedChanged, this, [this] {
            if (m_started)
                recount();
        });
    Q_EMIT clockChanged();
    if (m_started)
        recount();
}

void CountdownModel::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    if (m_started)
        recount();
    else
        m_timer.stop();
}

QDateTime CountdownModel::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

QDateTime CountdownModel::wholeSecondsLocal(const QDateTime &date)
{
    const QTime t = date.time();
    return QDateTime(date.date(), QTime(t.hour(), t.minute(), t.second()));
}

void CountdownModel::classBegin()
{
    m_complete = false;
}

void CountdownModel::componentComplete()
{
    // Counted once every property is set, so the clock given is the one read.
    m_complete = true;
    if (!m_started)
        start();
}

void CountdownModel::start()
{
    m_started = true;
    const QDateTime start = m_promotion.dateStart();
    m_toStart = start > now();
    m_end = wholeSecondsLocal(m_toStart ? start : m_promotion.dateEnd());
    recount();
}

void CountdownModel::tick()
{
    if (!m_running)
        return;
    recount();
}

void CountdownModel::recount()
{
    const QDateTime current = now();
    // The start has passed: count on to the end.
    if (m_toStart && m_end <= current) {
        m_toStart = false;
        m_end = wholeSecondsLocal(m_promotion.dateEnd());
    }
    m_left = qMax<qint64>(0, current.msecsTo(m_end));
    // Until the start it ticks on, even through its last second, to carry
    // over to the end; after it, while a whole second is left.
    if (m_running && (m_toStart || m_left >= 1000)) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
    Q_EMIT timeLeftChanged();
}

QString CountdownModel::twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString CountdownModel::days() const
{
    return twoDigits(m_left / 86'400'000);
}
QString CountdownModel::hours() const
{
    return twoDigits(m_left / 3'600'000 % 24);
}
QString CountdownModel::minutes() const
{
    return twoDigits(m_left / 60'000 % 60);
}
QString CountdownModel::seconds() const
{
    return twoDigits(m_left / 1000 % 60);
}

#include "moc_CountdownModel.cpp"
