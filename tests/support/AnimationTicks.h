#pragma once

#include <QAbstractAnimation>
#include <QTimer>

// Animations stepped a few times a second, each step by the time that has
// passed: what moves (a sheet sliding in, a page's transition, a blinking
// mark) ends when it would, in a tenth of the frames. For the walks, which
// read pages once settled and never judge motion: on a page with a mark
// that blinks forever, a step every frame drew the page sixty times a second
// the whole time the walk waited on it.
class CoarseAnimationTicks : public QAnimationDriver
{
public:
    explicit CoarseAnimationTicks(int everyMs)
        : m_everyMs(everyMs)
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] { advance(); });
    }

    // Installed once in the test's process, for every window after.
    static void use(int everyMs = 100)
    {
        static CoarseAnimationTicks *ticks = nullptr;
        if (ticks)
            return;
        ticks = new CoarseAnimationTicks(everyMs);
        ticks->QAnimationDriver::install();
    }

protected:
    void start() override { m_tick.start(m_everyMs); }
    void stop() override { m_tick.stop(); }

private:
    QTimer m_tick;
    int m_everyMs;
};
