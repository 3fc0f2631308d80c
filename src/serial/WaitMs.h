#pragma once

#include <QtGlobal>

namespace rq817 {

// Milliseconds on a monotonic clock, as an unsigned 32-bit count that wraps.
class MillisecondClock
{
public:
    virtual ~MillisecondClock() = default;
    virtual quint32 nowMs() const = 0;
};

// The clock WaitMs reads. Tests may install their own (nullptr restores the
// system's) to show that a wait spanning the wrap-around lasts the right time.
const MillisecondClock &waitClock();
void setWaitClock(const MillisecondClock *clock);

// Returns once more than n ms have passed, dispatching pending events all the
// while (clicks, received bytes, repaints); a negative n returns at once without
// dispatching anything. Blocks between events instead of spinning. Waits nest:
// a handler run inside one wait may wait itself, and the outer wait resumes after.
void WaitMs(qint32 n);

// Makes every wait running now return at once: the program is ending, and no task
// waiting underneath may hold it up. Waits that start afterwards wait as usual, so
// a task unwinding from its wait must itself notice that it is to end.
void endAllWaits();

} // namespace rq817
