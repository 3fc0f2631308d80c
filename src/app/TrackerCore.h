#pragma once

#include "ControlRules.h"
#include "ReceiveHandler.h"
#include "TrackerSession.h"

#include <QMetaObject>
#include <QString>

namespace rq817 {

class ReceiveView;
class SequenceView;
class SerialComm;

// Everything that talks to the tracker, put together once: the control rules on the
// settings, the receive handler on the port's receive event, and the read and write
// sequences. The window, the tests and the benchmarks create it alike; each brings
// its own settings (controls or a plain record), views and port, and the settings
// file it was handed.
class TrackerCore
{
public:
    TrackerCore(SerialComm &comm, SettingsControls &settings, SequenceView &view,
                ReceiveView &receiveView, QString settingsFile);
    ~TrackerCore();
    TrackerCore(const TrackerCore &) = delete;
    TrackerCore &operator=(const TrackerCore &) = delete;

    // "Read Config" and "Write Config": each returns how its sequence ended.
    SequenceResult read() { return m_session.readClicked(); }
    SequenceResult write() { return m_session.writeClicked(); }

    SerialComm &comm() { return m_comm; }
    ReceiveHandler &receiver() { return m_receiver; }
    TrackerSession &session() { return m_session; }
    const QString &settingsFile() const { return m_settingsFile; }

private:
    SerialComm &m_comm;
    QString m_settingsFile;
    ControlRules m_rules;
    ReceiveHandler m_receiver;
    TrackerSession m_session;
    QMetaObject::Connection m_received;
};

} // namespace rq817
