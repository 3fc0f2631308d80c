#pragma once

#include "Clock.h"

#include <algorithm>

namespace rq817::test {

// A clock whose waits take next to no real time, for tests about what a sequence
// does rather than how long its pauses last. Each step of a wait dispatches events
// for a short real slice, long enough for a tracker on a pseudo-terminal to answer
// what was sent just before, and then this clock jumps to the step's end: events
// come in the order the system's clock gives them, a wait of 500 ms costing only the
// slice.
class FastClock : public Clock
{
public:
    explicit FastClock(qint32 sliceMs = 40)
        : m_sliceMs(sliceMs)
    {
    }

    quint32 nowMs() const override { return m_now; }

protected:
    void dispatchFor(quint32 ms) override
    {
        const quint32 end = m_now + ms;
        // wait(n) lasts more than n ms.
        m_real.wait(static_cast<qint32>(std::min<quint32>(ms, m_sliceMs)) - 1);
        // A wait run by a handler meanwhile may have moved the clock past `end`.
        if (static_cast<qint32>(end - m_now) > 0)
            m_now = end;
    }

private:
    SystemClock m_real;
    quint32 m_sliceMs;
    quint32 m_now = 0;
};

} // namespace rq817::test
