#include "Interrupt.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rq817 {
namespace {

static_assert(SignalHangUp == SIGHUP && SignalInterrupt == SIGINT && SignalTerminate == SIGTERM);
constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t wakeFd = -1;

extern "C" void onInterruptSignal(int signal)
{
    // Only async-signal-safe calls here; errno belongs to the code interrupted.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(wakeFd, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct InterruptWatch::State
{
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[std::size(Signals)] = {};
    bool installed[std::size(Signals)] = {};

    // The first signal of what arrived since; 0 for none.
    int drain()
    {
        char bytes[64];
        int taken = 0;
        while (::read(fds[1], bytes, sizeof bytes) > 0) {
            if (taken == 0)
                taken = bytes[0];
        }
        return taken;
    }
};

InterruptWatch::InterruptWatch(std::function<void(int)> onInterrupt)
    : m_onInterrupt(std::move(onInterrupt))
    , m_state(std::make_unique<State>())
{
    // Non-blocking, so that a burst of signals can neither block the handler nor
    // the notifier that drains them. Without the pair, a signal ends the program as
    // usual, which the system also closes the port for.
    State &state = *m_state;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, state.fds) != 0)
        return;
    state.notifier = std::make_unique<QSocketNotifier>(state.fds[1], QSocketNotifier::Read);
    QObject::connect(state.notifier.get(), &QSocketNotifier::activated,
                     [this] { take(m_state->drain()); });
    wakeFd = state.fds[0];
    struct sigaction action = {};
    action.sa_handler = onInterruptSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        state.installed[i] = ::sigaction(Signals[i], &action, &state.previous[i]) == 0;
}

InterruptWatch::~InterruptWatch()
{
    State &state = *m_state;
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        if (state.installed[i])
            ::sigaction(Signals[i], &state.previous[i], nullptr);
    }
    wakeFd = -1;
    state.notifier.reset();
    for (const int fd : state.fds) {
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace rq817
