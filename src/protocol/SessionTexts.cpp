#include "SessionTexts.h"

#include "ReplyDecoder.h"

#include <QCoreApplication>
#include <QStringList>

namespace rq817::sessionTexts {
namespace {

using Kind = SessionEvent::Kind;
const QString LineEnd = QStringLiteral("\r\n");

StatusChange replace(const QString &text)
{
    return {StatusChange::How::Replace, text};
}

StatusChange add(const QString &text)
{
    return {StatusChange::How::Add, text};
}

// What the read says of the reply: "Read successfully" only when every line came.
QString replyVerdict(const QList<int> &missing)
{
    if (missing.isEmpty())
        return QCoreApplication::translate("SessionTexts", "Read successfully");
    if (missing.size() == int(std::size(ReplyLineNumbers)))
        return QCoreApplication::translate("SessionTexts", "No settings came from the tracker.");
    QStringList numbers;
    for (int n : missing)
        numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? QCoreApplication::translate("SessionTexts",
                                                           "Read incomplete: line %1 did not come.")
                                   .arg(last)
                             : QCoreApplication::translate(
                                   "SessionTexts", "Read incomplete: lines %1 and %2 did not come.")
                                   .arg(numbers.join(QLatin1String(", ")), last);
}

// The serial component says which port went and how.
QString portLostText(const SessionEvent &ended)
{
    const QString &reason = ended.result.reason;
    return reason.isEmpty()
               ? QCoreApplication::translate("SessionTexts", "%1 was lost.").arg(ended.port)
               : reason;
}

std::optional<StatusChange> readEnding(const SessionEvent &ended)
{
    const SequenceResult &result = ended.result;
    switch (result.outcome) {
    case Outcome::Done:
    case Outcome::ReplyIncomplete:
        return add(replyVerdict(result.missingLines));
    case Outcome::Busy:
        return replace(QCoreApplication::translate(
            "SessionTexts", "Write Config is still running; wait for it to end."));
    case Outcome::PortLost:
        return replace(portLostText(ended));
    case Outcome::PortUnavailable:
    case Outcome::PortStalled:
    case Outcome::CheckFailed:
        return replace(result.reason);
    case Outcome::Stopped:
    case Outcome::NoAnswer:
    case Outcome::NotAcknowledged:
    case Outcome::AnswersStopped:
        break;
    }
    return std::nullopt;
}

// A write that ended early: the cause, and, once a command went out, what the
// tracker may now hold.
StatusChange cutShort(const QString &cause, const SequenceResult &result)
{
    return replace(result.partlyWritten ? cause + LineEnd + partlyWrittenText() : cause);
}

std::optional<StatusChange> writeEnding(const SessionEvent &ended)
{
    const SequenceResult &result = ended.result;
    switch (result.outcome) {
    case Outcome::Done:
        return replace(QCoreApplication::translate("SessionTexts", "Write successful !"));
    case Outcome::NotAcknowledged:
        return replace(
            QCoreApplication::translate("SessionTexts", "Write failure , Please try again !"));
    case Outcome::AnswersStopped:
        return cutShort(QCoreApplication::translate(
                            "SessionTexts",
                            "Write failure: the tracker stopped answering after command %1 of %2.")
                            .arg(result.lastAnswered)
                            .arg(result.commandsSent),
                        result);
    case Outcome::Busy:
        return replace(QCoreApplication::translate(
            "SessionTexts", "Read Config is still running; click Stop first."));
    case Outcome::Stopped:
        return cutShort(
            QCoreApplication::translate("SessionTexts", "Write stopped: the port was closed."),
            result);
    case Outcome::PortLost:
        return cutShort(QCoreApplication::translate("SessionTexts", "Write cut short: %1 was lost.")
                            .arg(ended.port),
                        result);
    case Outcome::PortStalled:
        return cutShort(
            QCoreApplication::translate("SessionTexts", "Write cut short: %1 stopped taking bytes.")
                .arg(ended.port),
            result);
    case Outcome::PortUnavailable:
    case Outcome::CheckFailed:
    case Outcome::NoAnswer:
    case Outcome::ReplyIncomplete:
        break;
    }
    return replace(result.reason);
}

std::optional<StatusChange> ending(const SessionEvent &ended)
{
    auto change = ended.task == SessionTask::Write ? writeEnding(ended) : readEnding(ended);
    if (!ended.unstored)
        return change;
    const QString note = unstoredChoiceLine(*ended.unstored);
    if (!change)
        return add(note);
    change->text += note;
    return change;
}

// What to do when the tracker did not answer: it answers only just after it starts.
QString connectionAdvice()
{
    return QCoreApplication::translate("SessionTexts",
                                       "Restart the tracker within 15 seconds of starting the "
                                       "read, and check the cable and the port.");
}

} // namespace

QString unstoredChoiceLine(const UnstoredChoice &choice)
{
    return LineEnd +
           QCoreApplication::translate("SessionTexts", "(%1 could not be stored in %2: %3.)")
               .arg(choice.port, choice.portStore, choice.reason);
}

std::optional<StatusChange> statusChange(const SessionEvent &event)
{
    switch (event.kind) {
    case Kind::Port:
        if (event.portState == SessionEvent::PortState::Open)
            return replace(portOpenedText(event.task, event.port));
        break;
    case Kind::Attempt:
        return replace(attemptText(event.step));
    case Kind::GaveUp:
        return add(LineEnd + QCoreApplication::translate("SessionTexts", "Connection fails") +
                   LineEnd + connectionAdvice());
    case Kind::Connected:
        return replace(QCoreApplication::translate("SessionTexts", "Connection is successful") +
                       LineEnd);
    case Kind::Ended:
        return ending(event);
    case Kind::Began:
    case Kind::PortChosen:
    case Kind::StopClicked:
    case Kind::ReplyLine:
    case Kind::Command:
        break;
    }
    return std::nullopt;
}

std::optional<QString> readCaption(const SessionEvent &event)
{
    const bool read = event.task == SessionTask::Read;
    switch (event.kind) {
    case Kind::Began:
        if (read)
            return QCoreApplication::translate("SessionTexts", "Stop");
        break;
    case Kind::StopClicked:
        return QCoreApplication::translate("SessionTexts", "Read Config");
    case Kind::Ended:
        if (read && event.result.outcome != Outcome::Busy)
            return QCoreApplication::translate("SessionTexts", "Read Config");
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<QPair<int, int>> progress(const SessionEvent &event)
{
    switch (event.kind) {
    case Kind::Attempt:
    case Kind::Command:
        return qMakePair(event.step, event.total);
    case Kind::Connected:
        return qMakePair(event.total, event.total);
    case Kind::Ended:
        if (event.result.outcome != Outcome::Busy)
            return qMakePair(0, 0);
        break;
    default:
        break;
    }
    return std::nullopt;
}

QString attemptText(int attempt)
{
    return QCoreApplication::translate("SessionTexts",
                                       "Please restart RQ817......Connection %1/30Times......")
        .arg(attempt);
}

QString portOpenedText(SessionTask task, const QString &port)
{
    if (task == SessionTask::Write)
        return QCoreApplication::translate("SessionTexts", "Writing ...... ");
    return QCoreApplication::translate("SessionTexts", "ComPort%1 is Open , Connecting.....")
        .arg(port);
}

QString partlyWrittenText()
{
    return QCoreApplication::translate(
        "SessionTexts",
        "The tracker may hold a mix of old and new settings; writing again mends it.");
}

} // namespace rq817::sessionTexts
