#include "Clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <climits>

namespace rq817 {

void Clock::wait(qint32 n)
{
    if (n < 0)
        return;
    const quint64 ending = m_endings;
    const quint32 start = nowMs();
    for (;;) {
        if (m_endings != ending)
            return;
        const quint32 elapsed = nowMs() - start;
        if (elapsed > static_cast<quint32>(n)) {
            // One slow event (a repaint on a busy machine) can outlast the whole wait;
            // what fell due behind it, a click or a timer, is still handled in this
            // wait rather than after the task has moved on.
            dispatchPending();
            return;
        }
        dispatchFor(static_cast<quint32>(n) - elapsed + 1);
    }
}

void Clock::dispatchPending()
{
    QCoreApplication::processEvents();
}

quint32 SystemClock::nowMs() const
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Only the low 32 bits, like a millisecond tick counter: elapsed times are
    // computed modulo 2^32 and survive the wrap-around.
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SystemClock::dispatchFor(quint32 ms)
{
    // Sleeps in the event loop until the next event or the deadline instead of
    // polling the clock. Qt's default coarse timers may fire up to 5 % early, so the
    // timer is precise and the clock has the last word.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(static_cast<int>(qMin<quint32>(ms, INT_MAX)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Qt's Windows dispatcher wakes for an event posted meanwhile (a queued call, a
    // precise timer's) but leaves it for its next round, which would then sleep on:
    // a wait would not see what the event changed until the next message came.
    QCoreApplication::sendPostedEvents();
}

} // namespace rq817
