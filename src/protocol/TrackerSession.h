#pragma once

#include "PortOpening.h"
#include "SequenceResult.h"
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
                   SequenceView &view, QString settingsFile, Clock &clock);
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
    // it goes on. The read ends when its current wait does.
    void stopRead();

    // The port a read or write of this run chose last, with its port settings;
    // nullopt before the first.
    const std::optional<CommSettings> &portUsed() const { return m_portUsed; }

    // openTrackerPort() with this session's receive state and status line.
    PortOpeningHooks portOpeningHooks();

    static QString attemptText(int attempt);
    // Said of a write that ended after its first command went out.
    static inline const QString PartlyWrittenText =
        QStringLiteral("The tracker may hold a mix of old and new settings; writing again "
                       "mends it.");

private:
    std::optional<SequenceResult> refuseWhileBusy();
    std::optional<CommSettings> takePortChoice();
    void begin(Task task);
    void end();
    std::optional<SequenceResult> sendOrEnd(const QByteArray &command);
    void awaitReply();
    void closeForStop();
    SequenceResult endRead(SequenceResult result);
    SequenceResult endWrite(const QString &status, SequenceResult result, bool finished = false);
    SequenceResult endWriteEarly(const QString &cause, Outcome outcome, bool partly);
    QString unstoredChoiceNote() const;
    QString portLabel() const;
    QString portLostText() const;

    SerialComm &m_comm;
    ReceiveHandler &m_receiver;
    SettingsControls &m_settings;
    SequenceView &m_view;
    QString m_settingsFile;
    Clock &m_clock;
    Task m_task = Task::None;
    // Read clicks in their first pause, and whether those are to end as Stop.
    int m_readClicksPausing = 0;
    bool m_stopPausingClicks = false;
    bool m_portLost = false;
    // The running sequence's port choice is not in the settings file.
    bool m_choiceNotStored = false;
    QString m_whyNotStored;
    std::optional<CommSettings> m_portUsed;
    QMetaObject::Connection m_lostConnection;
};

} // namespace rq817
