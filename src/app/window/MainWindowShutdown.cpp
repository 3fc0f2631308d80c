// Exit and closing the window: the question, put off while a read or a write runs.
#include "MainWindow.h"

#include "SerialComm.h"
#include "SessionTexts.h"
#include "Shutdown.h"
#include "StatusLine.h"
#include "TrackerCore.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

namespace rq817 {

// `resultShown`: a result the status line keeps in view while the question is open.
bool MainWindow::confirmShutdown(Leaving how, const QStringList &resultShown)
{
    if (m_shuttingDown)
        return false;
    const QScopedValueRollback shuttingDown(m_shuttingDown, true);
    finishStartup();
    const auto show = [this, resultShown](const QString &text) {
        if (resultShown.isEmpty())
            setStatus(text);
        else if (resultShown.size() > 1)
            m_statusLine->setLines(resultShown);
        else
            m_statusLine->setLines(QStringList{resultShown.first(), text});
    };
    const QString question = leavingQuestion(how);
    PortOpeningHooks hooks = m_core->session().portOpeningHooks();
    hooks.portOpened = [show](const QString &port) {
        show(sessionTexts::portOpenedText(SessionTask::None, port));
    };
    // The goodbye holds the port as a sequence does, and the window holds still as for one.
    const bool readEnabled = m_read->isEnabled();
    setSettingsLocked(true);
    m_read->setEnabled(false);
    const bool end =
        runShutdown({m_core->comm(), m_services.settingsFile, hooks, m_services.questioner,
                     m_core->session().portUsed(), m_core->clock(), show},
                    hasHandEdits() ? question + QLatin1Char('\n') + droppedEditsNote() : question);
    if (!end) {
        setSettingsLocked(false);
        m_read->setEnabled(readEnabled);
    }
    return end;
}

// Exit and closing run inside the waits of a running read or write, which goes on
// only once they return: they cannot wait for it there. A write is never cut, so
// the question waits for its end; a read is stopped first. Returns whether the
// shutdown was put off.
bool MainWindow::deferShutdown(Leaving how)
{
    TrackerSession &session = m_core->session();
    if (session.idle())
        return false;
    if (!m_pendingShutdown) {
        const bool writing = session.task() == TrackerSession::Task::Write;
        m_pendingShutdown = PendingShutdown{how, writing};
        if (writing) {
            m_statusLine->setLines(
                {m_statusLine->lines().value(0), how == Leaving::Exit
                                                     ? tr("Exit waits for the write to end.")
                                                     : tr("Closing waits for the write to end.")});
        }
    }
    session.stopRead();
    return true;
}

// The last step of the read's and the write's click handlers: a shutdown put off
// while the sequence ran is asked now. A Stop click that ends while its read still
// runs underneath leaves it to that read's handler.
void MainWindow::runPendingShutdown()
{
    if (!m_pendingShutdown || !m_core->session().idle())
        return;
    const PendingShutdown pending = *std::exchange(m_pendingShutdown, std::nullopt);
    if (confirmShutdown(pending.how, pending.afterWrite ? m_statusLine->lines() : QStringList()))
        endNow();
}

void MainWindow::endNow()
{
    m_ended = true;
    hide();
    if (m_services.endProgram)
        m_services.endProgram();
}

// Whoever sends the signal wants the program gone soon, and ends it for good
// (SIGKILL) when it lingers: a question would go unanswered, and waiting out a write
// could be cut anyway, with the port left to the system. So even a write is stopped
// where it stands, its port closed as the command line's Ctrl+C does; the tracker may
// then hold part of the new settings, which the next write mends. Hand edits go
// unasked, as with any program the system ends.
void MainWindow::endOnSignal()
{
    m_core->session().stopRead();
    if (m_core->comm().isOpen())
        m_core->comm().close();
    m_pendingShutdown.reset();
    endNow();
}

void MainWindow::onExitClicked()
{
    if (deferShutdown(Leaving::Exit) || !confirmShutdown(Leaving::Exit))
        return;
    endNow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Exit answered Yes has asked already; the window only goes away.
    if (m_ended || (!deferShutdown(Leaving::Close) && confirmShutdown(Leaving::Close))) {
        m_ended = true;
        event->accept();
        if (m_services.endProgram)
            m_services.endProgram();
        return;
    }
    event->ignore();
}

} // namespace rq817
