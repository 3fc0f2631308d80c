// The write sequence: every setting as its own command, a fixed pause after each,
// and the tracker's acknowledgements counted command by command.
#include "Acknowledgements.h"
#include "Clock.h"
#include "PortOpening.h"
#include "ReceiveHandler.h"
#include "SequenceView.h"
#include "SerialComm.h"
#include "TrackerSession.h"
#include "WriteChecks.h"
#include "WriteCommands.h"

namespace rq817 {
namespace {

struct PlannedCommand
{
    QByteArrayList outputs;
    int pauseMs;
};

// Every command is built from the settings as they stand when the write begins, so
// the tracker gets exactly what was shown then.
QVector<PlannedCommand> planWrite(const SettingsControls &settings)
{
    QVector<PlannedCommand> plan;
    for (const WriteCommand &command : writeCommands())
        plan.append({command.build(settings), command.pauseMs});
    return plan;
}

} // namespace

SequenceResult TrackerSession::writeClicked()
{
    if (const auto refused = refuseWhileBusy())
        return *refused;
    begin(Task::Write);
    m_view.setReadEnabled(false);
    m_view.setWriteEnabled(false);

    // Checked before the port is chosen or opened: a refused write neither touches
    // the tracker nor raises the port's control lines, and stores no choice.
    if (const auto failed = checkForWrite(m_settings)) {
        SequenceResult result{Outcome::CheckFailed, failed->field};
        result.reason = failed->message;
        return endWrite(result);
    }
    // The port the box shows, as a read takes it; the write itself sends no
    // handshake, so the port is only configured and opened.
    SequenceResult refused;
    const auto portSettings = takePortChoice(&refused);
    if (!portSettings)
        return endWrite(refused);
    tellPort(SessionEvent::PortState::Opening, portSettings->port);
    const PortOpening configured = configurePort(m_comm, *portSettings, portOpeningHooks());
    if (!configured.ok)
        return endWrite(
            portFailure(Outcome::PortUnavailable, configured.message, configured.fault));
    const QVector<PlannedCommand> plan = planWrite(m_settings);
    const PortOpening opened = openConfiguredPort(m_comm);
    if (!opened.ok)
        return endWrite(portFailure(Outcome::PortUnavailable, opened.message, opened.fault));
    tellPort(SessionEvent::PortState::Open, portLabel());
    // Only an acknowledgement of this write counts, not an "OK" left from an earlier
    // one or a stray line during a read.
    m_receiver.WriteAck = false;

    const int total = int(plan.size());
    Acknowledgements acknowledgements(total);
    for (int i = 0; i < total; ++i) {
        tell(SessionEvent::Kind::Command, i, total);
        bool sent = true;
        for (const QByteArray &output : plan[i].outputs)
            sent = sent && m_comm.send(output);
        if (sent)
            m_clock.wait(plan[i].pauseMs);
        else
            m_clock.wait(0); // a device lost during the send tells so in an event still to come
        // Answers arrive only while a wait dispatches events: whatever came since the
        // command went out answers it.
        if (m_receiver.WriteAck)
            acknowledgements.acknowledged(i);
        m_receiver.WriteAck = false;
        // A whole command has reached the tracker once the first one went out.
        const bool partly = i > 0 || sent;
        if (!m_comm.isOpen())
            return endWriteEarly(m_portLost ? Outcome::PortLost : Outcome::Stopped, partly);
        if (!sent)
            return endWriteEarly(Outcome::PortStalled, partly);
    }
    tell(SessionEvent::Kind::Command, total, total);

    SequenceResult result;
    switch (acknowledgements.verdict()) {
    case Acknowledgements::Verdict::Kept:
        result.outcome = Outcome::Done;
        break;
    case Acknowledgements::Verdict::None:
        result.outcome = Outcome::NotAcknowledged;
        break;
    case Acknowledgements::Verdict::Stopped:
        result.outcome = Outcome::AnswersStopped;
        result.lastAnswered = acknowledgements.lastAcknowledged();
        result.commandsSent = total;
        result.partlyWritten = true;
        break;
    }
    return endWrite(result, true);
}

SequenceResult TrackerSession::endWriteEarly(Outcome outcome, bool partly)
{
    const PortFault::Cause cause = outcome == Outcome::PortLost      ? PortFault::Cause::Lost
                                   : outcome == Outcome::PortStalled ? PortFault::Cause::Stalled
                                                                     : PortFault::Cause::Other;
    SequenceResult result = portFailure(outcome, {}, {cause});
    result.partlyWritten = partly;
    return endWrite(result);
}

// `finished`: the sequence ran to its end, which also empties the line buffer; a
// write that stopped early leaves the receive state as it is.
SequenceResult TrackerSession::endWrite(SequenceResult result, bool finished)
{
    m_view.setReadEnabled(true);
    m_view.setWriteEnabled(true);
    closePort();
    if (finished)
        m_receiver.discardLine();
    return end(result);
}

} // namespace rq817
