// The write sequence: every setting as its own command, a fixed pause after each,
// and the tracker's acknowledgement at the end.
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
    if (const auto failed = checkForWrite(m_settings))
        return endWrite(failed->message, {Outcome::CheckFailed, failed->field});
    // The port the box shows, as a read takes it; the write itself sends no
    // handshake, so the port is only configured and opened.
    const auto portSettings = takePortChoice();
    if (!portSettings)
        return endWrite(m_view.status(), {Outcome::PortUnavailable});
    const PortOpening configured = configurePort(m_comm, *portSettings, portOpeningHooks());
    if (!configured.ok)
        return endWrite(configured.message, {Outcome::PortUnavailable});
    const QVector<PlannedCommand> plan = planWrite(m_settings);
    if (!m_comm.open())
        return endWrite(
            QStringLiteral("%1 cannot be opened: %2").arg(portLabel(), m_comm.errorString()),
            {Outcome::PortUnavailable});
    m_view.setStatus(QStringLiteral("Writing ...... "));
    // Only an acknowledgement of this write counts, not an "OK" left from an earlier
    // one or a stray line during a read.
    m_receiver.WriteAck = false;

    for (int i = 0; i < plan.size(); ++i) {
        m_view.showProgress(i, plan.size());
        bool sent = true;
        for (const QByteArray &output : plan[i].outputs)
            sent = sent && m_comm.send(output);
        if (sent)
            m_clock.wait(plan[i].pauseMs);
        else
            m_clock.wait(0); // a device lost during the send tells so in an event still to come
        // A whole command has reached the tracker once the first one went out.
        const bool partly = i > 0 || sent;
        if (!m_comm.isOpen()) {
            if (m_portLost)
                return endWriteEarly(
                    QStringLiteral("Write cut short: %1 was lost.").arg(portLabel()),
                    Outcome::PortLost, partly);
            return endWriteEarly(QStringLiteral("Write stopped: the port was closed."),
                                 Outcome::Stopped, partly);
        }
        if (!sent)
            return endWriteEarly(
                QStringLiteral("Write cut short: %1 stopped taking bytes.").arg(portLabel()),
                Outcome::PortStalled, partly);
    }
    m_view.showProgress(plan.size(), plan.size());

    if (m_receiver.WriteAck)
        return endWrite(QStringLiteral("Write successful !"), {Outcome::Done}, true);
    return endWrite(QStringLiteral("Write failure , Please try again !"),
                    {Outcome::NotAcknowledged}, true);
}

// A write that ended early: the cause, and, once a command went out, what the
// tracker may now hold.
SequenceResult TrackerSession::endWriteEarly(const QString &cause, Outcome outcome, bool partly)
{
    SequenceResult result{outcome};
    result.partlyWritten = partly;
    return endWrite(partly ? cause + QStringLiteral("\r\n") + PartlyWrittenText : cause, result);
}

// `finished`: the sequence ran to its end, which also empties the line buffer; a
// write that stopped early leaves the receive state as it is.
SequenceResult TrackerSession::endWrite(const QString &status, SequenceResult result, bool finished)
{
    m_view.setStatus(m_choiceNotStored ? status + QStringLiteral("\r\n") + unstoredChoiceNote()
                                       : status);
    m_view.setReadEnabled(true);
    m_view.setWriteEnabled(true);
    if (m_comm.isOpen())
        m_comm.close();
    if (finished)
        m_receiver.discardLine();
    end();
    return result;
}

} // namespace rq817
