// The read sequence: "@SETUP" every half second until the tracker answers, then
// "@DISP", whose reply the receive handler puts into the settings.
#include "Clock.h"
#include "PortNames.h"
#include "ReceiveHandler.h"
#include "ReplyDecoder.h"
#include "SequenceView.h"
#include "SerialComm.h"
#include "SettingsFile.h"
#include "TrackerSession.h"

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
const QString ReadCaption = QStringLiteral("Read Config");
const QString StopCaption = QStringLiteral("Stop");
const QString LineEnd = QStringLiteral("\r\n");

// What the read says of the reply: "Read successfully" only when every line came.
QString replyVerdict(const QList<int> &missing)
{
    if (missing.isEmpty())
        return QStringLiteral("Read successfully");
    if (missing.size() == int(std::size(ReplyLineNumbers)))
        return QStringLiteral("No settings came from the tracker.");
    QStringList numbers;
    for (int n : missing)
        numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? QStringLiteral("Read incomplete: line %1 did not come.").arg(last)
                             : QStringLiteral("Read incomplete: lines %1 and %2 did not come.")
                                   .arg(numbers.join(QLatin1String(", ")), last);
}

} // namespace

QString TrackerSession::attemptText(int attempt)
{
    return QStringLiteral("Please restart RQ817......Connection %1/30Times......").arg(attempt);
}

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
        if (m_comm.isOpen())
            closeForStop();
        return {Outcome::Stopped};
    }
    // Stopped before it began: nothing was opened, nothing changes.
    if (stopped)
        return {Outcome::Stopped};

    begin(Task::Read);
    m_view.setReadCaption(StopCaption);
    m_view.setWriteEnabled(false);
    const auto portSettings = takePortChoice();
    if (!portSettings)
        return endRead({Outcome::PortUnavailable});
    const PortOpening started = openTrackerPort(m_comm, *portSettings, portOpeningHooks(), m_clock);
    if (!started.ok) {
        m_view.setStatus(started.message);
        return endRead({Outcome::PortUnavailable});
    }

    SequenceResult result{Outcome::NoAnswer};
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        m_view.setStatus(attemptText(attempt));
        m_view.showProgress(attempt, Attempts);
        if (!m_comm.isOpen()) {
            if (m_portLost) {
                m_view.setStatus(portLostText());
                return endRead({Outcome::PortLost});
            }
            // Stopped: the Stop click has set the button; Write Config stays as it is.
            end();
            return {Outcome::Stopped};
        }
        if (const auto stalled = sendOrEnd(QByteArrayLiteral("@SETUP")))
            return *stalled;
        if (attempt == Attempts)
            m_view.setStatus(m_view.status() + LineEnd + QStringLiteral("Connection fails"));
        // The answer to this "@SETUP" can only arrive during the wait below, so an
        // answer is noticed one attempt late, after one more "@SETUP" has gone out.
        if (m_receiver.SetupAck) {
            m_view.setStatus(QStringLiteral("Connection is successful") + LineEnd);
            m_view.showProgress(Attempts, Attempts);
            if (const auto stalled = sendOrEnd(QByteArrayLiteral("@DISP")))
                return *stalled;
            m_receiver.discardLine();
            m_receiver.forgetReplyLines();
            m_receiver.SetupAck = false;
            awaitReply(); // the settings arrive and are decoded meanwhile
            const QList<int> missing = m_receiver.missingReplyLines();
            m_view.setStatus(m_view.status() + replyVerdict(missing));
            result = missing.isEmpty() ? SequenceResult{Outcome::Done}
                                       : SequenceResult{Outcome::ReplyIncomplete, {}, missing};
            break;
        }
        m_clock.wait(AttemptPauseMs);
    }
    if (m_portLost) {
        m_view.setStatus(portLostText());
        result = {Outcome::PortLost};
    }
    return endRead(result);
}

// The read's end when the device did not take the bytes, saying so. A port closed
// meanwhile (Stop, a lost device) is seen where the read looks next.
std::optional<SequenceResult> TrackerSession::sendOrEnd(const QByteArray &command)
{
    if (m_comm.send(command) || !m_comm.isOpen())
        return std::nullopt;
    m_view.setStatus(m_comm.errorString());
    return endRead({Outcome::PortStalled});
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
    if (m_task == Task::Read && m_comm.isOpen())
        closeForStop();
}

void TrackerSession::closeForStop()
{
    m_view.setReadCaption(ReadCaption);
    m_comm.close();
    m_view.setReadEnabled(true);
}

SequenceResult TrackerSession::endRead(SequenceResult result)
{
    if (m_comm.isOpen())
        m_comm.close();
    m_view.setReadEnabled(true);
    m_view.setWriteEnabled(true);
    m_view.setReadCaption(ReadCaption);
    m_receiver.discardLine();
    if (m_choiceNotStored)
        m_view.setStatus(m_view.status() + LineEnd + unstoredChoiceNote());
    end();
    return result;
}

} // namespace rq817
