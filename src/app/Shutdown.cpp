#include "Shutdown.h"

#include "Clock.h"
#include "PortStore.h"
#include "SerialComm.h"
#include "WindowControls.h"

#include <QCoreApplication>

namespace rq817 {

QString exitQuestion()
{
    return QCoreApplication::translate("rq817::Shutdown", "Areyou EXIT) ?");
}

QString closeQuestion()
{
    return QCoreApplication::translate("rq817::Shutdown", "Are you Exit ?");
}

QString leavingQuestion(Leaving how)
{
    return how == Leaving::Exit ? exitQuestion() : closeQuestion();
}

namespace {

constexpr int ExitPauseMs = 200;
const QByteArray ExitCommand = QByteArrayLiteral("@EXIT");

} // namespace

bool runShutdown(const ShutdownContext &context, const QString &question)
{
    SerialComm &comm = context.comm;
    // The port this run talked to, before the one stored last: another window or
    // rq817ctl may have stored another tracker's port since.
    PortOpening started;
    const CommSettings stored =
        context.portUsed ? *context.portUsed : readCommSettings(context.portStore);
    if (!stored.port.isEmpty())
        started = openTrackerPort(comm, stored, context.hooks, context.clock);
    if (!started.ok && !started.message.isEmpty() && context.showStatus)
        context.showStatus(started.message);

    if (!context.questioner.askYesNo(question)) {
        comm.close();
        return false;
    }

    // The port may have gone while the question was open; only a port this step
    // opened itself is opened again.
    if (started.ok && !comm.isOpen())
        comm.open();
    if (comm.isOpen()) {
        context.clock.wait(ExitPauseMs);
        comm.send(ExitCommand);
        context.clock.wait(ExitPauseMs);
        comm.send(ExitCommand);
    }
    comm.close();
    return true;
}

} // namespace rq817
