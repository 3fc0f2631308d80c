#include "Interrupt.h"

#include <QTimer>

#include <csignal>

namespace rq817 {
namespace {

// The signals the C++ library knows everywhere, and SIGHUP where it is defined.
constexpr int Signals[] = {
    SIGINT,
    SIGTERM,
#ifdef SIGHUP
    SIGHUP,
#endif
};
constexpr std::size_t SignalCount = sizeof Signals / sizeof Signals[0];

static_assert(SignalInterrupt == SIGINT && SignalTerminate == SIGTERM);

// The first signal since the timer last looked; only the handler sets it.
volatile std::sig_atomic_t arrived = 0;

extern "C" void onInterruptSignal(int signal)
{
    if (arrived == 0)
        arrived = signal;
    // Some systems reset the handler before calling it.
    std::signal(signal, onInterruptSignal);
}

} // namespace

struct InterruptWatch::State
{
    QTimer poll;
    void (*previous[SignalCount])(int) = {};
};

InterruptWatch::InterruptWatch(std::function<void(int)> onInterrupt)
    : m_onInterrupt(std::move(onInterrupt))
    , m_state(std::make_unique<State>())
{
    constexpr int PollMs = 50;
    arrived = 0;
    m_state->poll.setInterval(PollMs);
    QObject::connect(&m_state->poll, &QTimer::timeout, [this] {
        const int signal = arrived;
        arrived = 0;
        take(signal);
    });
    m_state->poll.start();
    for (std::size_t i = 0; i < SignalCount; ++i)
        m_state->previous[i] = std::signal(Signals[i], onInterruptSignal);
}

InterruptWatch::~InterruptWatch()
{
    for (std::size_t i = 0; i < SignalCount; ++i) {
        if (m_state->previous[i] != SIG_ERR)
            std::signal(Signals[i], m_state->previous[i]);
    }
}

} // namespace rq817
