#include "TrackerSession.h"

#include "PortNames.h"
#include "ReceiveHandler.h"
#include "SequenceView.h"
#include "SerialComm.h"
#include "SettingsFile.h"

namespace rq817 {

TrackerSession::TrackerSession(SerialComm &comm, ReceiveHandler &receiver,
                               SettingsControls &settings, SequenceView &view, QString settingsFile,
                               Clock &clock)
    : m_comm(comm)
    , m_receiver(receiver)
    , m_settings(settings)
    , m_view(view)
    , m_settingsFile(std::move(settingsFile))
    , m_clock(clock)
{
    m_lostConnection = QObject::connect(&m_comm, &SerialComm::commEvent, [this](int code) {
        if (code == SerialComm::PortLost)
            m_portLost = true;
    });
}

TrackerSession::~TrackerSession()
{
    QObject::disconnect(m_lostConnection);
}

PortOpeningHooks TrackerSession::portOpeningHooks()
{
    return {[this] { m_receiver.discardLine(); },
            [this](const QString &text) {
                m_view.setStatus(text);
            }};
}

std::optional<SequenceResult> TrackerSession::refuseWhileBusy()
{
    if (m_task == Task::None)
        return std::nullopt;
    m_view.setStatus(m_task == Task::Write
                         ? QStringLiteral("Write Config is still running; wait for it to end.")
                         : QStringLiteral("Read Config is still running; click Stop first."));
    return SequenceResult{Outcome::Busy};
}

// The port box's choice, stored in the settings file, and the port settings that go
// with it; nullopt, with the reason in the status line, when there is none.
std::optional<CommSettings> TrackerSession::takePortChoice()
{
    const PortChoice choice = choosePort(m_view.portText(), m_settingsFile);
    if (choice.port.isEmpty()) {
        m_view.setStatus(choice.problem);
        return std::nullopt;
    }
    if (choice.port != m_view.portText())
        m_view.setPortText(choice.port);
    // openTrackerPort() reads the choice back from the settings file. A file that cannot be
    // written would give it an older choice, or none: this run then uses the choice
    // as it stands.
    m_choiceNotStored = !storePortChoice(m_settingsFile, choice.port, &m_whyNotStored);
    m_portUsed =
        m_choiceNotStored ? commSettingsFor(choice.port) : readCommSettings(m_settingsFile);
    return m_portUsed;
}

// Said after the sequence's own words when the port box's choice could not be stored.
QString TrackerSession::unstoredChoiceNote() const
{
    return QStringLiteral("(%1 could not be stored in %2: %3.)")
        .arg(m_view.portText(), m_settingsFile, m_whyNotStored);
}

void TrackerSession::begin(Task task)
{
    m_task = task;
    m_portLost = false;
    m_choiceNotStored = false;
    m_view.setSettingsLocked(true);
}

void TrackerSession::end()
{
    m_task = Task::None;
    m_view.showProgress(0, 0);
    m_view.setSettingsLocked(false);
}

// The serial component says which port went and how.
QString TrackerSession::portLostText() const
{
    const QString reason = m_comm.errorString();
    return reason.isEmpty() ? QStringLiteral("%1 was lost.").arg(portLabel()) : reason;
}

QString TrackerSession::portLabel() const
{
    return portName(m_comm.portNumber());
}

} // namespace rq817
