#pragma once

#include "Backups.h"
#include "ConfigFile.h"
#include "ControlRules.h"
#include "ReceiveHandler.h"
#include "ReceiveView.h"
#include "TrackerSession.h"
#include "TrafficLog.h"
#include "Verification.h"

#include <QMetaObject>
#include <QString>
#include <memory>

namespace rq817 {

class Clock;
class SequenceView;
class SerialComm;

// Everything that talks to the tracker, put together once: the port, the control
// rules on the settings, the receive handler on the port's receive event, and the
// read and write sequences. The window, the command line, the tests and the
// benchmarks create it alike; each brings its own settings (controls or a plain
// record), views, the port store it was handed and the clock its pauses run on.
class TrackerCore
{
public:
    // On the system's serial ports, by the names the port store gives them.
    TrackerCore(SettingsControls &settings, SequenceView &view, ReceiveView &receiveView,
                QString portStore, Clock &clock);
    // On a port of the caller's, which outlives the core (a fake, in tests).
    TrackerCore(SerialComm &comm, SettingsControls &settings, SequenceView &view,
                ReceiveView &receiveView, QString portStore, Clock &clock);
    ~TrackerCore();
    TrackerCore(const TrackerCore &) = delete;
    TrackerCore &operator=(const TrackerCore &) = delete;

    // "Read Config" and "Write Config", each on the port the view shows: each returns
    // how its sequence ended. After a read the enabled states follow the values shown,
    // whatever filled them before; a read that succeeded is kept in the backup folder,
    // when there is one.
    SequenceResult read();
    SequenceResult write();
    // Reads the tracker as "Read Config" does, asking for the restart with the same
    // texts, into a record of its own: the values shown stay as they are. What it
    // holds is compared with the values the last write of this run sent, or with the
    // values shown when nothing was written yet. A read that does not succeed ends
    // as a read does, with no comparison; so does one refused while another runs.
    VerifyResult verify();

    // The settings as a file keeps them, now; the tracker's version text when they
    // came from a read.
    ConfigFile config(const QString &trackerVersion) const;
    // Shows a file's values, every field in the table's order, with the states the
    // rules give them; nothing else changes.
    void applyConfig(const SettingsControls &values);

    // Where reads are kept; empty (the default) keeps none.
    void keepBackupsIn(const QString &folder) { m_backupFolder = folder; }
    // The backup of the last read or verify, if it succeeded: its path, or why none was
    // written.
    const BackupResult &lastBackup() const { return m_lastBackup; }
    // The version text the tracker gave in the last read; empty when it gave none.
    const QString &readVersion() const { return m_versionNote.version; }

    SerialComm &comm() { return m_comm; }
    Clock &clock() { return m_clock; }
    // Both directions of the port since the core was made (its recent end).
    TrafficLog &traffic() { return m_traffic; }
    ReceiveHandler &receiver() { return m_receiver; }
    TrackerSession &session() { return m_session; }

private:
    static ConfigFile configOf(const SettingsControls &settings, const QString &trackerVersion);

    // Either its own port or the caller's.
    TrackerCore(std::unique_ptr<SerialComm> own, SerialComm *comm, SettingsControls &settings,
                SequenceView &view, ReceiveView &receiveView, QString portStore, Clock &clock);

    // Passes the tracker's replies on to the front end's view and notes the version
    // text, which a backup records.
    class VersionNote : public ReceiveView
    {
    public:
        explicit VersionNote(ReceiveView &view)
            : m_view(view)
        {
        }
        void appendRawLog(const QByteArray &bytes) override { m_view.appendRawLog(bytes); }
        void showVersion(const QString &text) override
        {
            version = text;
            m_view.showVersion(text);
        }
        QString version;

    private:
        ReceiveView &m_view;
    };

    std::unique_ptr<SerialComm> m_ownComm;
    SerialComm &m_comm;
    Clock &m_clock;
    SettingsControls &m_settings;
    TrafficLog m_traffic;
    QString m_portStore;
    ControlRules m_rules;
    VersionNote m_versionNote;
    QString m_backupFolder;
    BackupResult m_lastBackup;
    // What the last write that sent its commands sent.
    std::unique_ptr<TrackerSettings> m_lastWritten;
    ReceiveHandler m_receiver;
    TrackerSession m_session;
    QMetaObject::Connection m_received;
};

} // namespace rq817
