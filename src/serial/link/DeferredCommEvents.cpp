#include "DeferredCommEvents.h"

#include "SerialComm.h"

#include <QMetaObject>
#include <utility>

namespace rq817 {

void DeferredCommEvents::emitEvent(Event event)
{
    switch (event) {
    case Event::BytesArrived:
        Q_EMIT m_comm.bytesArrived();
        break;
    case Event::PortLost:
        Q_EMIT m_comm.portLost();
        break;
    }
}

void DeferredCommEvents::raise(Event event)
{
    if (!m_holding) {
        emitEvent(event);
        return;
    }
    if (!m_waiting.contains(event))
        m_waiting.append(event);
}

void DeferredCommEvents::release(std::function<bool()> dataStillDue)
{
    if (m_waiting.isEmpty())
        return;
    QMetaObject::invokeMethod(
        &m_comm,
        [this, dataStillDue = std::move(dataStillDue)] {
            const QList<Event> events = std::exchange(m_waiting, {});
            for (const Event event : events) {
                // Bytes taken or discarded since need no event any more.
                if (event == Event::BytesArrived && !dataStillDue())
                    continue;
                emitEvent(event);
            }
        },
        Qt::QueuedConnection);
}

} // namespace rq817
