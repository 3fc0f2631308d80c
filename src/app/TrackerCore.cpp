#include "TrackerCore.h"

#include "SerialComm.h"

namespace rq817 {

TrackerCore::TrackerCore(SerialComm &comm, SettingsControls &settings, SequenceView &view,
                         ReceiveView &receiveView, QString settingsFile)
    : m_comm(comm)
    , m_settingsFile(std::move(settingsFile))
    , m_rules(settings)
    , m_receiver(settings, receiveView)
    , m_session(comm, m_receiver, settings, view, m_settingsFile)
{
    m_received = QObject::connect(&comm, &SerialComm::commEvent,
                                  [this](int code) { m_receiver.onCommEvent(code, m_comm); });
}

TrackerCore::~TrackerCore()
{
    QObject::disconnect(m_received);
}

} // namespace rq817
