#pragma once

#include "PortOpening.h"
#include "SequenceResult.h"
#include "SessionEvent.h"
#include "SettingsControls.h"

#include <QMetaObject>
#include <QString>
#include <optional>

namespace rq817 {

class Clock;
class ReceiveHandler;
class SequenceView;
class SerialComm;

// The conversations with the tracker over the one port: the read sequence behind
// "Read Config" and the write sequence behind "Write Config". Each runs inside its
// click from start to end and pauses in its clock's waits, which dispatch events, so the
// receive handler and other clicks (Stop, Load Default) run during its pauses. What
// happens is told to the view as events, which the front end words.
//
// Only one runs at a time: a click that would start one while the other holds the
// port is refused (Busy). A second click on "Read Config" during a read is its Stop.
class TrackerSession
{
public:
    using Task = SessionTask;

    TrackerSession(SerialComm &comm, ReceiveHandler &receiver, SettingsControls &settings,
                   SequenceView &view, QString portStore, Clock &clock);
    ~TrackerSession();
    TrackerSession(const TrackerSession &) = delete;
    TrackerSession &operator=(const TrackerSession &) = delete;

    // Each returns how its sequence ended; a Stop click returns Stopped. Both use the
    // port the port box shows, stored as the port used last.
    SequenceResult readClicked();
    SequenceResult writeClicked();

    Task task() const { return m_task; }
    // No sequence runs, and no click on "Read Config" is in its first pause (which
    // ends in a read, or in the Stop of one).
    bool idle() const { return m_task == Task::None && m_readClicksPausing == 0; }
    // Stops a read, and a read about to begin, as Stop does; a write is never cut, so
    // it goes on. The read ends when its current wait does; a command it is sending
    // goes out whole first.
    void stopRead();

    // The port a read or write of this run chose last, with its port settings;
    // nullopt before the first.
    const std::optional<CommSettings> &portUsed() const { return m_portUsed; }

    // openTrackerPort() with this session's receive state; the opening is told as an event.
    PortOpeningHooks portOpeningHooks();

    // The device the port store enters for COMn (portEntry()): while a sequence runs,
    // as the file was when its port choice was stored, so that opening the port reads the
    // file no second time; else as the file is now.
    std::optional<QString> portEntry(int number) const;

private:
    std::optional<SequenceResult> refuseWhileBusy();
    std::optional<CommSettings> takePortChoice(SequenceResult *refused);
    void begin(Task task);
    SequenceResult end(SequenceResult result);
    void tell(SessionEvent::Kind kind, int step = 0, int total = 0);
    void tellPort(SessionEvent::PortState state, const QString &port);
    void closePort();
    std::optional<SequenceResult> sendOrEnd(const QByteArray &command);
    void awaitReply();
    void stopRunningRead();
    void closeForStop();
    SequenceResult endRead(SequenceResult result);
    SequenceResult endWrite(SequenceResult result, bool finished = false);
    SequenceResult endWriteEarly(Outcome outcome, bool partly);
    static SequenceResult portFailure(Outcome outcome, const QString &reason,
                                      const PortFault &fault);
    QString portLabel() const;

    SerialComm &m_comm;
    ReceiveHandler &m_receiver;
    SettingsControls &m_settings;
    SequenceView &m_view;
    QString m_portStore;
    Clock &m_clock;
    Task m_task = Task::None;
    // Read clicks in their first pause, and whether those are to end as Stop.
    int m_readClicksPausing = 0;
    bool m_stopPausingClicks = false;
    bool m_portLost = false;
    // A read's command is being handed to the port, and a Stop came meanwhile.
    bool m_sending = false;
    bool m_stopAfterSend = false;
    // The running sequence's port choice, when the port store did not take it.
    std::optional<UnstoredChoice> m_unstored;
    std::optional<CommSettings> m_portUsed;
    // The port store as storing the running sequence's port choice found it.
    std::optional<IniSnapshot> m_fileRead;
    QMetaObject::Connection m_lostConnection;
};

} // namespace rq817
