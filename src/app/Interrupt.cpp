#include "Interrupt.h"

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace rq817 {
namespace {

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

InterruptWatch::InterruptWatch(std::function<void(int)> onInterrupt)
    : m_onInterrupt(std::move(onInterrupt))
{
    // Non-blocking, so that a burst of signals can neither block the handler nor
    // the notifier that drains them. Without the pair, a signal ends the program as
    // usual, which the system also closes the port for.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_fds) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fds[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { take(); });
    wakeFd = m_fds[0];
    struct sigaction action = {};
    action.sa_handler = onInterruptSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        m_installed[i] = ::sigaction(Signals[i], &action, &m_previous[i]) == 0;
}

InterruptWatch::~InterruptWatch()
{
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        if (m_installed[i])
            ::sigaction(Signals[i], &m_previous[i], nullptr);
    }
    wakeFd = -1;
    m_notifier.reset();
    for (const int fd : m_fds) {
        if (fd >= 0)
            ::close(fd);
    }
}

void InterruptWatch::take()
{
    char bytes[64];
    int taken = 0; // the first of a burst
    while (::read(m_fds[1], bytes, sizeof bytes) > 0) {
        if (taken == 0)
            taken = bytes[0];
    }
    if (taken == 0)
        return;
    if (m_signal == 0)
        m_signal = taken;
    if (m_onInterrupt)
        m_onInterrupt(taken);
}

} // namespace rq817
