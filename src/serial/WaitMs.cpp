#include "WaitMs.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <climits>

namespace rq817 {
namespace {

class SteadyClock : public MillisecondClock
{
public:
    quint32 nowMs() const override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // Only the low 32 bits, like a millisecond tick counter: elapsed times are
        // computed modulo 2^32 and survive the wrap-around.
        return static_cast<quint32>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
};

const SteadyClock systemClock;
const MillisecondClock *installedClock = nullptr;
// Bumped by endAllWaits(); a wait ends when it no longer sees the count it began with.
quint64 endings = 0;

} // namespace

const MillisecondClock &waitClock()
{
    return installedClock ? *installedClock : systemClock;
}

void setWaitClock(const MillisecondClock *clock)
{
    installedClock = clock;
}

void endAllWaits()
{
    ++endings;
}

void WaitMs(qint32 n)
{
    if (n < 0)
        return;
    const quint64 ending = endings;
    const MillisecondClock &clock = waitClock();
    const quint32 start = clock.nowMs();

    // Sleep in the event loop until the next event or the deadline instead of
    // polling the clock. Qt's default coarse timers may fire up to 5 % early, so
    // the timer is precise and the clock has the last word.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    for (;;) {
        const quint32 elapsed = clock.nowMs() - start;
        if (elapsed > static_cast<quint32>(n) || endings != ending)
            return;
        wake.start(static_cast<int>(qMin<quint32>(static_cast<quint32>(n) - elapsed + 1, INT_MAX)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace rq817
