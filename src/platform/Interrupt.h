#pragma once

#include <functional>
#include <memory>

namespace rq817 {

// The signals a watch takes, by their POSIX numbers, which the exit status
// 128 + number reports as a shell does. SIGHUP only where the system has it.
inline constexpr int SignalHangUp = 1;
inline constexpr int SignalInterrupt = 2;
inline constexpr int SignalTerminate = 15;

// Ctrl+C (SIGINT), SIGTERM and SIGHUP as an event, called back on the event loop,
// which the sequences dispatch during their pauses, so that the port is closed by
// the code that owns it. The previous handlers come back when the watch ends. One
// watch at a time.
//
// On Linux the handler writes the signal's number to a socket pair whose other end
// a notifier watches. The portable watch sets a flag in its handler (std::signal)
// that a timer looks at every 50 ms.
class InterruptWatch
{
public:
    // Called with the signal's number, on the event loop.
    explicit InterruptWatch(std::function<void(int signal)> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    // The first signal taken; 0 while none was.
    int signal() const { return m_signal; }

private:
    void take(int signal);

    struct State;
    std::function<void(int)> m_onInterrupt;
    std::unique_ptr<State> m_state;
    int m_signal = 0;
};

} // namespace rq817
