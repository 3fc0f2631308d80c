#include "TrackerCore.h"

#include "PortNames.h"
#include "SystemSerialComm.h"

namespace rq817 {

TrackerCore::TrackerCore(SettingsControls &settings, SequenceView &view, ReceiveView &receiveView,
                         QString portStore, Clock &clock)
    : TrackerCore(makeSystemSerialComm([this](int n) { return m_session.portEntry(n); }), nullptr,
                  settings, view, receiveView, portStore, clock)
{
}

TrackerCore::TrackerCore(SerialComm &comm, SettingsControls &settings, SequenceView &view,
                         ReceiveView &receiveView, QString portStore, Clock &clock)
    : TrackerCore(nullptr, &comm, settings, view, receiveView, std::move(portStore), clock)
{
}

TrackerCore::TrackerCore(std::unique_ptr<SerialComm> own, SerialComm *comm,
                         SettingsControls &settings, SequenceView &view, ReceiveView &receiveView,
                         QString portStore, Clock &clock)
    : m_ownComm(std::move(own))
    , m_comm(m_ownComm ? *m_ownComm : *comm)
    , m_clock(clock)
    , m_settings(settings)
    , m_portStore(std::move(portStore))
    , m_rules(settings)
    , m_versionNote(receiveView)
    , m_receiver(settings, m_versionNote)
    , m_session(m_comm, m_receiver, settings, view, m_portStore, clock)
{
    m_comm.setTrafficLog(&m_traffic);
    m_received = QObject::connect(&m_comm, &SerialComm::bytesArrived,
                                  [this] { m_receiver.takeArrivedBytes(m_comm); });
}

TrackerCore::~TrackerCore()
{
    m_comm.setTrafficLog(nullptr);
    QObject::disconnect(m_received);
}

SequenceResult TrackerCore::read()
{
    // A click during a read is its Stop: what the read underneath found stays.
    if (m_session.idle()) {
        m_versionNote.version.clear();
        m_lastBackup = {};
    }
    const SequenceResult result = m_session.readClicked();
    // The reply sets the trans mode as a text, which is no pick: the rule that a pick
    // runs is applied here, with the others.
    m_rules.applyAll();
    if (result.outcome == Outcome::Done && !m_backupFolder.isEmpty())
        m_lastBackup =
            keepBackup(m_backupFolder, config(m_versionNote.version), QDateTime::currentDateTime());
    return result;
}

SequenceResult TrackerCore::write()
{
    // The settings are locked while the write runs: what it sends is what they hold now.
    auto sending = std::make_unique<TrackerSettings>();
    copyValues(m_settings, *sending);
    const SequenceResult result = m_session.writeClicked();
    const bool everySent = result.outcome == Outcome::Done ||
                           result.outcome == Outcome::NotAcknowledged || result.partlyWritten;
    if (everySent)
        m_lastWritten = std::move(sending);
    return result;
}

VerifyResult TrackerCore::verify()
{
    // A click that would be Stop, or would start a read inside the write: the other
    // sequence goes on, and this one does not begin.
    if (!m_session.idle())
        return {SequenceResult{Outcome::Busy}, std::nullopt};
    m_versionNote.version.clear();
    m_lastBackup = {};
    ReportedSettings tracker;
    const ControlRules rules(tracker); // a callsign's filling blanks go, as in a read
    m_receiver.decodeInto(&tracker);
    const SequenceResult read = m_session.readClicked();
    m_receiver.decodeInto(nullptr);
    if (read.outcome != Outcome::Done)
        return {read, std::nullopt};
    // What the tracker holds is kept as any read's is, though nothing shows it.
    if (!m_backupFolder.isEmpty())
        m_lastBackup = keepBackup(m_backupFolder, configOf(tracker, m_versionNote.version),
                                  QDateTime::currentDateTime());
    return {read, compareWithTracker(m_lastWritten ? *m_lastWritten : m_settings, tracker)};
}

ConfigFile TrackerCore::config(const QString &trackerVersion) const
{
    return configOf(m_settings, trackerVersion);
}

ConfigFile TrackerCore::configOf(const SettingsControls &settings, const QString &trackerVersion)
{
    ConfigFile file;
    copyValues(settings, file.settings);
    file.program = programNameAndVersion();
    file.saved = QDateTime::currentDateTimeUtc();
    file.trackerVersion = trackerVersion;
    return file;
}

void TrackerCore::applyConfig(const SettingsControls &values)
{
    copyValues(values, m_settings);
    m_rules.applyAll();
}

} // namespace rq817
