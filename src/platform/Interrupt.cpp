#include "Interrupt.h"

namespace rq817 {

void InterruptWatch::take(int signal)
{
    if (signal == 0)
        return;
    if (m_signal == 0)
        m_signal = signal;
    if (m_onInterrupt)
        m_onInterrupt(signal);
}

} // namespace rq817
