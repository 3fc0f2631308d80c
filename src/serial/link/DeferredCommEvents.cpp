#include "DeferredCommEvents.h"

#include "SerialComm.h"

#include <QMetaObject>
#include <utility>

namespace rq817 {

void DeferredCommEvents::raise(int code)
{
    if (!m_holding) {
        Q_EMIT m_comm.commEvent(code);
        return;
    }
    if (!m_waiting.contains(code))
        m_waiting.append(code);
}

void DeferredCommEvents::release(std::function<bool()> dataStillDue)
{
    if (m_waiting.isEmpty())
        return;
    QMetaObject::invokeMethod(
        &m_comm,
        [this, dataStillDue = std::move(dataStillDue)] {
            const QList<int> codes = std::exchange(m_waiting, {});
            for (int code : codes) {
                // Bytes taken or discarded since need no event any more.
                if (code == SerialComm::DataReceived && !dataStillDue())
                    continue;
                Q_EMIT m_comm.commEvent(code);
            }
        },
        Qt::QueuedConnection);
}

} // namespace rq817
