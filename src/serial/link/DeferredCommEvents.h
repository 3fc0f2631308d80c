#pragma once

#include <QList>
#include <QScopedValueRollback>
#include <functional>

namespace rq817 {

class SerialComm;

// A link's events while its send() dispatches events: raised at once, they would run
// the receive handler inside the send. They wait instead, each once, and are raised
// from the event loop once the send has returned.
class DeferredCommEvents
{
public:
    enum class Event { BytesArrived, PortLost };

    explicit DeferredCommEvents(SerialComm &comm)
        : m_comm(comm)
    {
    }

    // Events raised while the returned value lives wait for release().
    [[nodiscard]] QScopedValueRollback<bool> holdWhileSending()
    {
        return QScopedValueRollback<bool>(m_holding, true);
    }
    // At once, or after the send under way.
    void raise(Event event);
    // Raises from the event loop what waited; a receive event only if `dataStillDue`
    // says its bytes are still there to take.
    void release(std::function<bool()> dataStillDue);
    // Forgets what waited (a port opened anew).
    void clear() { m_waiting.clear(); }

private:
    SerialComm &m_comm;
    bool m_holding = false;
    void emitEvent(Event event);

    QList<Event> m_waiting;
};

} // namespace rq817
