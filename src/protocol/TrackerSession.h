#pragma once

#include "SequenceResult.h"
#include "SettingsControls.h"
#include "Start.h"

#include <QMetaObject>
#include <QString>
#include <optional>

namespace rq817 {

class ReceiveHandler;
class SequenceView;
class SerialComm;

// The conversations with the tracker over the one port: the read sequence behind
// "Read Config" and the write sequence behind "Write Config". Each runs inside its
// click from start to end and pauses in WaitMs, which dispatches events, so the
// receive handler and other clicks (Stop, Load Default) run during its pauses.
//
// Only one runs at a time: a click that would start one while the other holds the
// port is refused with a status text. A second click on "Read Config" during a
// read is its Stop.
class TrackerSession
{
public:
    enum class Task { None, Read, Write };

    TrackerSession(SerialComm &comm, ReceiveHandler &receiver, SettingsControls &settings,
                   SequenceView &view, QString settingsFile);
    ~TrackerSession();
    TrackerSession(const TrackerSession &) = delete;
    TrackerSession &operator=(const TrackerSession &) = delete;

    // Each returns how its sequence ended; a Stop click returns Stopped.
    SequenceResult readClicked();
    SequenceResult writeClicked();
    // For a write without a read before it: takes the port box's choice as a read
    // does, stores it and configures the port, which stays closed until the write.
    SequenceResult usePort();

    Task task() const { return m_task; }

    // START with this session's receive state and status line.
    StartHooks startHooks();

    static QString attemptText(int attempt);

private:
    std::optional<SequenceResult> refuseWhileBusy();
    std::optional<CommSettings> takePortChoice();
    void begin(Task task);
    void end();
    std::optional<SequenceResult> sendOrEnd(const QByteArray &command);
    void awaitReply();
    void stopRead();
    SequenceResult endRead(SequenceResult result);
    SequenceResult endWrite(const QString &status, SequenceResult result, bool finished = false);
    QString portLabel() const;
    QString portLostText() const;

    SerialComm &m_comm;
    ReceiveHandler &m_receiver;
    SettingsControls &m_settings;
    SequenceView &m_view;
    QString m_settingsFile;
    Task m_task = Task::None;
    // Set by a START that succeeded: the port the write sequence opens is known.
    bool m_portConfigured = false;
    bool m_portLost = false;
    // The running read's port choice is not in the settings file.
    bool m_choiceNotStored = false;
    QMetaObject::Connection m_lostConnection;
};

} // namespace rq817
