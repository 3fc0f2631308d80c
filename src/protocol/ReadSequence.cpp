// The read sequence: "@SETUP" every half second until the tracker answers, then
// "@DISP", whose reply the receive handler puts into the settings.
#include "Clock.h"
#include "PortStore.h"
#include "ReceiveHandler.h"
#include "SequenceView.h"
#include "SerialComm.h"
#include "TrackerSession.h"

#include <utility>

namespace rq817 {
namespace {

constexpr int Attempts = 30;
constexpr int AttemptPauseMs = 500;
constexpr int ClickPauseMs = 100;
constexpr int ReplyPauseMs = 500;
// A reply still arriving after its half second is waited for while its bytes keep
// coming, this long at a time and this long at most.
constexpr int ReplyGapMs = 100;
constexpr int ReplyExtraMs = 2000;

} // namespace

SequenceResult TrackerSession::readClicked()
{
    if (m_task == Task::Write)
        return *refuseWhileBusy();
    m_receiver.SetupAck = false;
    ++m_readClicksPausing;
    m_clock.wait(ClickPauseMs);
    const bool stopped = m_stopPausingClicks;
    if (--m_readClicksPausing == 0)
        m_stopPausingClicks = false;
    if (m_task == Task::Read) {
        // A read is waiting underneath this click: this click is its Stop. The read
        // notices the closed port when its wait ends.
        stopRunningRead();
        return {Outcome::Stopped};
    }
    // Stopped before it began: nothing was opened, nothing changes.
    if (stopped)
        return {Outcome::Stopped};

    begin(Task::Read);
    m_view.setWriteEnabled(false);
    SequenceResult refused;
    const auto portSettings = takePortChoice(&refused);
    if (!portSettings)
        return endRead(refused);
    tellPort(SessionEvent::PortState::Opening, portSettings->port);
    const PortOpening started = openTrackerPort(m_comm, *portSettings, portOpeningHooks(), m_clock);
    if (!started.ok)
        return endRead(portFailure(Outcome::PortUnavailable, started.message, started.fault));

    SequenceResult result{Outcome::NoAnswer};
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        tell(SessionEvent::Kind::Attempt, attempt, Attempts);
        if (!m_comm.isOpen()) {
            if (m_portLost)
                return endRead(
                    portFailure(Outcome::PortLost, m_comm.errorString(), {PortFault::Cause::Lost}));
            // Stopped: the Stop click has set the button; Write Config stays as it is,
            // and the status line keeps the attempt it stopped at.
            m_unstored.reset();
            return end({Outcome::Stopped});
        }
        if (const auto stalled = sendOrEnd(QByteArrayLiteral("@SETUP")))
            return *stalled;
        if (attempt == Attempts)
            tell(SessionEvent::Kind::GaveUp, attempt, Attempts);
        // The answer to this "@SETUP" can only arrive during the wait below, so an
        // answer is noticed one attempt late, after one more "@SETUP" has gone out.
        if (m_receiver.SetupAck) {
            tell(SessionEvent::Kind::Connected, Attempts, Attempts);
            if (const auto stalled = sendOrEnd(QByteArrayLiteral("@DISP")))
                return *stalled;
            m_receiver.discardLine();
            m_receiver.forgetReplyLines();
            m_receiver.SetupAck = false;
            awaitReply(); // the settings arrive and are decoded meanwhile
            const QList<int> missing = m_receiver.missingReplyLines();
            result = missing.isEmpty() ? SequenceResult{Outcome::Done}
                                       : SequenceResult{Outcome::ReplyIncomplete, {}, missing};
            break;
        }
        m_clock.wait(AttemptPauseMs);
    }
    if (m_portLost)
        result = portFailure(Outcome::PortLost, m_comm.errorString(), {PortFault::Cause::Lost});
    return endRead(result);
}

// The read's end when the device did not take the bytes, saying so. A port closed
// meanwhile (Stop, a lost device) is seen where the read looks next.
std::optional<SequenceResult> TrackerSession::sendOrEnd(const QByteArray &command)
{
    m_sending = true;
    const bool sent = m_comm.send(command);
    m_sending = false;
    if (std::exchange(m_stopAfterSend, false) && m_comm.isOpen())
        closeForStop();
    if (sent || !m_comm.isOpen())
        return std::nullopt;
    return endRead(
        portFailure(Outcome::PortStalled, m_comm.errorString(), {PortFault::Cause::Stalled}));
}

void TrackerSession::awaitReply()
{
    m_clock.wait(ReplyPauseMs);
    for (int extra = 0;
         extra < ReplyExtraMs && m_comm.isOpen() && !m_receiver.missingReplyLines().isEmpty();
         extra += ReplyGapMs) {
        const quint64 before = m_receiver.bytesReceived();
        m_clock.wait(ReplyGapMs);
        if (m_receiver.bytesReceived() == before)
            break;
    }
}

void TrackerSession::stopRead()
{
    if (m_readClicksPausing > 0)
        m_stopPausingClicks = true;
    stopRunningRead();
}

void TrackerSession::stopRunningRead()
{
    if (m_task != Task::Read || !m_comm.isOpen())
        return;
    // A send dispatches events while its bytes go out, and closing the port then
    // would drop the rest of them: the command in hand goes out whole, and the port
    // closes as soon as it has.
    if (m_sending)
        m_stopAfterSend = true;
    else
        closeForStop();
}

void TrackerSession::closeForStop()
{
    closePort();
    tell(SessionEvent::Kind::StopClicked);
    m_view.setReadEnabled(true);
}

SequenceResult TrackerSession::endRead(SequenceResult result)
{
    closePort();
    m_view.setReadEnabled(true);
    m_view.setWriteEnabled(true);
    m_receiver.discardLine();
    return end(result);
}

} // namespace rq817
