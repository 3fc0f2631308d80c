#include "Interrupt.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <mutex>

#include <windows.h>

namespace rq817 {
namespace {

// The system calls the handler on a thread of its own. It hands the event to the
// watch's thread and, for a console that is closing (when the system ends the
// process as soon as the handler returns), waits a while for the watch to end, so
// that the port is closed first.
std::mutex current;
QObject *receiver = nullptr;
std::function<void(int)> deliver;
HANDLE ended = nullptr;

constexpr DWORD CloseGraceMs = 4000; // the system allows five seconds

BOOL WINAPI onConsoleEvent(DWORD event)
{
    HANDLE wait = nullptr;
    {
        const std::lock_guard<std::mutex> lock(current);
        if (!receiver)
            return FALSE;
        // Ctrl+C, Ctrl+Break and a closing console all stop a read or a write as
        // Ctrl+C does.
        QMetaObject::invokeMethod(
            receiver, [] { deliver(SignalInterrupt); }, Qt::QueuedConnection);
        if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
            wait = ended;
    }
    if (wait)
        WaitForSingleObject(wait, CloseGraceMs);
    return TRUE;
}

} // namespace

struct InterruptWatch::State
{
    QObject receiver;
};

InterruptWatch::InterruptWatch(std::function<void(int)> onInterrupt)
    : m_onInterrupt(std::move(onInterrupt))
    , m_state(std::make_unique<State>())
{
    {
        const std::lock_guard<std::mutex> lock(current);
        receiver = &m_state->receiver;
        deliver = [this](int signal) {
            take(signal);
        };
        ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptWatch::~InterruptWatch()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    const std::lock_guard<std::mutex> lock(current);
    receiver = nullptr;
    deliver = nullptr;
    if (ended) {
        SetEvent(ended);
        CloseHandle(ended);
        ended = nullptr;
    }
}

} // namespace rq817
