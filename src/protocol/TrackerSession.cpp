#include "TrackerSession.h"

#include "PortNames.h"
#include "PortStore.h"
#include "ReceiveHandler.h"
#include "SequenceView.h"
#include "SerialComm.h"

#include <utility>

namespace rq817 {

TrackerSession::TrackerSession(SerialComm &comm, ReceiveHandler &receiver,
                               SettingsControls &settings, SequenceView &view, QString portStore,
                               Clock &clock)
    : m_comm(comm)
    , m_receiver(receiver)
    , m_settings(settings)
    , m_view(view)
    , m_portStore(std::move(portStore))
    , m_clock(clock)
{
    m_lostConnection = QObject::connect(&m_comm, &SerialComm::portLost, [this] {
        m_portLost = true;
        if (m_task != Task::None)
            tellPort(SessionEvent::PortState::Lost, portLabel());
    });
    m_receiver.onReplyLine = [this](int line) {
        if (m_task == Task::Read) {
            SessionEvent event{SessionEvent::Kind::ReplyLine, m_task};
            event.line = line;
            m_view.sessionEvent(event);
        }
    };
}

TrackerSession::~TrackerSession()
{
    m_receiver.onReplyLine = nullptr;
    QObject::disconnect(m_lostConnection);
}

PortOpeningHooks TrackerSession::portOpeningHooks()
{
    return {[this] { m_receiver.discardLine(); },
            [this](const QString &port) {
                tellPort(SessionEvent::PortState::Open, port);
            }};
}

void TrackerSession::tell(SessionEvent::Kind kind, int step, int total)
{
    SessionEvent event{kind, m_task};
    event.step = step;
    event.total = total;
    m_view.sessionEvent(event);
}

void TrackerSession::tellPort(SessionEvent::PortState state, const QString &port)
{
    SessionEvent event{SessionEvent::Kind::Port, m_task};
    event.port = port;
    event.portState = state;
    m_view.sessionEvent(event);
}

void TrackerSession::closePort()
{
    if (!m_comm.isOpen())
        return;
    m_comm.close();
    tellPort(SessionEvent::PortState::Closed, portLabel());
}

std::optional<SequenceResult> TrackerSession::refuseWhileBusy()
{
    if (m_task == Task::None)
        return std::nullopt;
    SessionEvent refused{SessionEvent::Kind::Ended,
                         m_task == Task::Write ? Task::Read : Task::Write};
    refused.result = {Outcome::Busy};
    m_view.sessionEvent(refused);
    return refused.result;
}

// The port box's choice, stored in the port store, and the port settings that go
// with it; nullopt, with the reason in the result, when there is none.
std::optional<CommSettings> TrackerSession::takePortChoice(SequenceResult *refused)
{
    const PortChoice choice = choosePort(m_view.portText(), m_portStore);
    if (choice.port.isEmpty()) {
        *refused = {Outcome::PortUnavailable};
        refused->reason = choice.problem;
        refused->fault = {choice.cause};
        return std::nullopt;
    }
    if (choice.port != m_view.portText()) {
        SessionEvent chosen{SessionEvent::Kind::PortChosen, m_task};
        chosen.port = choice.port;
        m_view.sessionEvent(chosen);
    }
    // The port is opened from the choice as the port store holds it once stored. A
    // file that cannot be written would give it an older choice, or none: this run
    // then uses the choice as it stands.
    IniSnapshot file;
    if (const FileOutcome stored = storePortChoice(m_portStore, choice.port, &file); !stored) {
        m_unstored = UnstoredChoice{choice.port, m_portStore, stored.reason()};
        m_portUsed = commSettingsFor(choice.port);
    } else {
        m_portUsed = commSettingsOf(file);
    }
    m_fileRead = std::move(file);
    return m_portUsed;
}

std::optional<QString> TrackerSession::portEntry(int number) const
{
    return m_fileRead ? rq817::portEntry(number, *m_fileRead)
                      : rq817::portEntry(number, m_portStore);
}

void TrackerSession::begin(Task task)
{
    m_task = task;
    m_portLost = false;
    m_unstored.reset();
    m_view.setSettingsLocked(true);
    tell(SessionEvent::Kind::Began);
}

SequenceResult TrackerSession::end(SequenceResult result)
{
    SessionEvent ended{SessionEvent::Kind::Ended, m_task};
    ended.port = portLabel();
    ended.result = result;
    ended.unstored = m_unstored;
    m_task = Task::None;
    m_fileRead.reset(); // what comes next reads the file as it is then
    m_view.setSettingsLocked(false);
    m_view.sessionEvent(ended);
    return result;
}

// A port that cannot be used, lost or stalled, with the words and the cause the
// serial component gave.
SequenceResult TrackerSession::portFailure(Outcome outcome, const QString &reason,
                                           const PortFault &fault)
{
    SequenceResult result{outcome};
    result.reason = reason;
    result.fault = fault;
    return result;
}

QString TrackerSession::portLabel() const
{
    return portName(m_comm.portNumber());
}

} // namespace rq817
