#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

#include <signal.h>

namespace rq817 {

// Ctrl+C (SIGINT) as an event. The handler only writes a byte to a socket pair; the
// notifier on its other end calls back on the event loop, which the sequences
// dispatch during their pauses, so the port is closed by the code that owns it.
// The previous handler comes back when the watch ends. One watch at a time.
class InterruptWatch
{
public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    bool interrupted() const { return m_interrupted; }

private:
    void take();

    std::function<void()> m_onInterrupt;
    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous = {};
    bool m_installed = false;
    bool m_interrupted = false;
};

} // namespace rq817
