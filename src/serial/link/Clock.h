#pragma once

#include <QtGlobal>

namespace rq817 {

// Time as the core sees it: the clock its pauses are measured on, and the waits that
// pass them. The window and rq817ctl hand the core the system's clock; a test may
// hand it one whose waits take next to no real time.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a monotonic clock, as an unsigned 32-bit count that wraps.
    virtual quint32 nowMs() const = 0;

    // Returns once more than n ms have passed on this clock, dispatching pending
    // events all the while (clicks, received bytes, repaints), and last of all the
    // events that fell due meanwhile; a negative n returns at once without dispatching
    // anything. Waits nest: a handler run inside one wait may wait itself, and the
    // outer wait resumes after.
    void wait(qint32 n);

    // Makes every wait on this clock running now return at once: the program is
    // ending, and no task waiting underneath may hold it up. Waits that start
    // afterwards wait as usual, so a task unwinding from its wait must itself notice
    // that it is to end.
    void endAllWaits() { ++m_endings; }

protected:
    // Dispatches events until one has been handled or until `ms` more milliseconds
    // may have passed, blocking rather than spinning in between.
    virtual void dispatchFor(quint32 ms) = 0;
    // Dispatches what is pending now, without blocking.
    virtual void dispatchPending();

private:
    // Bumped by endAllWaits(); a wait ends when it no longer sees the count it began with.
    quint64 m_endings = 0;
};

// The system's monotonic clock: its waits take real time.
class SystemClock : public Clock
{
public:
    quint32 nowMs() const override;

protected:
    void dispatchFor(quint32 ms) override;
};

} // namespace rq817
