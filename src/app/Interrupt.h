#pragma once

#include <QSocketNotifier>
#include <functional>
#include <iterator>
#include <memory>

#include <signal.h>

namespace rq817 {

// Ctrl+C (SIGINT), SIGTERM and SIGHUP as an event. The handler only writes the
// signal's number to a socket pair; the notifier on its other end calls back on the
// event loop, which the sequences dispatch during their pauses, so the port is closed
// by the code that owns it. The previous handlers come back when the watch ends. One
// watch at a time.
class InterruptWatch
{
public:
    static constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

    // Called with the signal's number, on the event loop.
    explicit InterruptWatch(std::function<void(int signal)> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    // The first signal taken; 0 while none was.
    int signal() const { return m_signal; }

private:
    void take();

    std::function<void(int)> m_onInterrupt;
    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[std::size(Signals)] = {};
    bool m_installed[std::size(Signals)] = {};
    int m_signal = 0;
};

} // namespace rq817
