#include "SequenceController.h"

#include "Backups.h"
#include "FieldControls.h"
#include "Form.h"
#include "MessageLabel.h"
#include "PortBox.h"
#include "SerialComm.h"
#include "SessionTexts.h"
#include "ShownValues.h"
#include "StatusLine.h"
#include "TrackerCore.h"
#include "Translated.h"
#include "VerifyView.h"
#include "WindowKeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>

namespace rq817 {
namespace {

// The window's texts keep the context their translations are made in.
QString windowText(const char *text)
{
    return QCoreApplication::translate("rq817::MainWindow", text);
}

// A button of the form with its caption; the keys are the menu bar's, and its
// tooltip tells its key.
QPushButton *button(Form &form, const QString &name, const char *caption, const QKeySequence &key)
{
    auto *b = form.make<QPushButton>(name);
    keepTranslated(b, [b, caption, key] {
        b->setText(windowText(caption));
        b->setToolTip(key.toString(QKeySequence::NativeText));
    });
    return b;
}

} // namespace

SequenceController::SequenceController(Form &form, Parts parts)
    : QObject(&form)
    , m_parts(std::move(parts))
    , m_read(button(form, QStringLiteral("readButton"),
                    QT_TRANSLATE_NOOP("rq817::MainWindow", "Read Config"), windowKeys::read()))
    , m_write(button(form, QStringLiteral("writeButton"),
                     QT_TRANSLATE_NOOP("rq817::MainWindow", "Write Config"), windowKeys::write()))
    , m_progress(form.make<QProgressBar>(QStringLiteral("progressBar")))
    , m_exit(button(form, QStringLiteral("exitButton"),
                    QT_TRANSLATE_NOOP("rq817::MainWindow", "Exit"), windowKeys::exit()))
    , m_verify(form.make<QPushButton>(QStringLiteral("verifyButton")))
{
    connect(m_read, &QPushButton::clicked, this, &SequenceController::onReadClicked);
    setWriteEnabled(false); // until a read has ended, Load Default was used or a file opened
    connect(m_write, &QPushButton::clicked, this, &SequenceController::onWriteClicked);
    m_progress->setTextVisible(false);
    m_progress->hide();
    connect(m_exit, &QPushButton::clicked, this, &SequenceController::onExitClicked);
    connect(m_verify, &QPushButton::clicked, this, &SequenceController::onVerifyClicked);
    keepTranslated(m_verify, [this] {
        m_verify->setText(QCoreApplication::translate("rq817::MainWindow", "Verify"));
        m_verify->setToolTip(
            QCoreApplication::translate(
                "rq817::MainWindow",
                "Read the tracker back and compare it with the values written (%1)")
                .arg(windowKeys::verify().toString(QKeySequence::NativeText)));
    });
}

void SequenceController::setReadEnabled(bool enabled)
{
    m_read->setEnabled(enabled);
}

void SequenceController::setWriteEnabled(bool enabled)
{
    m_writeWanted = enabled;
    m_write->setEnabled(enabled && !m_settingsLocked);
}

void SequenceController::setLocked(bool locked)
{
    m_settingsLocked = locked;
    m_write->setEnabled(m_writeWanted && !locked);
}

void SequenceController::sessionEvent(const SessionEvent &event)
{
    if (event.kind == SessionEvent::Kind::PortChosen)
        m_parts.port.setText(event.port);
    // The label tells of the device the sequence has just opened, closed or lost.
    if (event.kind == SessionEvent::Kind::Port && m_parts.port.offered())
        m_parts.port.showDevice();
    StatusLine &status = m_parts.status;
    if (event.kind == SessionEvent::Kind::Ended && event.unstored) {
        // The sequence's own words, then the note on the port's choice: a backup's
        // note goes between them.
        SessionEvent ownWords = event;
        ownWords.unstored.reset();
        showStatusChange(ownWords);
        status.markVerdict();
        status.add(
            [unstored = *event.unstored] { return sessionTexts::unstoredChoiceLine(unstored); });
    } else {
        showStatusChange(event);
        if (event.kind == SessionEvent::Kind::Ended)
            status.markVerdict();
    }
    if (const auto caption = sessionTexts::readCaption(event))
        m_read->setText(*caption);
    if (const auto steps = sessionTexts::progress(event))
        showProgress(steps->first, steps->second);
}

// A sequence's change of the status line, kept as what it tells.
void SequenceController::showStatusChange(const SessionEvent &event)
{
    const auto change = sessionTexts::statusChange(event);
    if (!change)
        return;
    const WindowControls::StatusText text = [event] {
        return sessionTexts::statusChange(event)->text;
    };
    if (change->how == sessionTexts::StatusChange::How::Add)
        m_parts.status.add(text);
    else
        m_parts.status.setParts(text);
}

void SequenceController::onReadClicked()
{
    TrackerCore &core = m_parts.core;
    m_parts.port.finishStartup();
    // A click during a read is its Stop, which replaces nothing.
    const bool starting = core.session().task() == TrackerSession::Task::None;
    if (starting && !m_parts.values.mayReplaceHandEdits())
        return;
    const QPointer<QWidget> focused = m_parts.window.focusWidget();
    // Locked from the click on, through the pause in which a second click is still
    // the Stop of a read not yet begun.
    if (starting)
        m_parts.controls.setSettingsLocked(true);
    const SequenceResult result = core.read();
    if (starting && core.session().idle())
        m_parts.controls.setSettingsLocked(false);
    if (!starting) {
        runPendingShutdown();
        return;
    }
    // A reply that came only in part has replaced values all the same.
    if (result.outcome == Outcome::Done || !sameValues(m_parts.fields, m_parts.values.current()))
        m_parts.values.filledBy(ValuesOrigin::read(
            m_parts.port.text(), QDateTime::currentDateTime(), core.readVersion()));
    m_parts.values.showOrigin();
    if (result.outcome == Outcome::Done)
        sayBackup(true);
    afterSequence(focused);
    runPendingShutdown();
}

void SequenceController::onWriteClicked()
{
    m_parts.port.finishStartup();
    QPointer<QWidget> focused = m_parts.window.focusWidget();
    const SequenceResult result = m_parts.core.write();
    if (result.outcome == Outcome::Done) {
        ValuesOrigin origin = m_parts.values.origin();
        origin.writtenTo = m_parts.port.text();
        origin.writtenAt = QDateTime::currentDateTime();
        m_parts.values.kept(origin);
    }
    if (result.outcome == Outcome::CheckFailed && result.field) {
        // The value to mend gets the keyboard; the option group's first button stands
        // for the group.
        QWidget *control = m_parts.fields.control(*result.field);
        if (control && control->isEnabled())
            focused = control;
    }
    afterSequence(focused);
    runPendingShutdown();
}

void SequenceController::onVerifyClicked()
{
    TrackerCore &core = m_parts.core;
    m_parts.port.finishStartup();
    const QPointer<QWidget> focused = m_parts.window.focusWidget();
    // Its read's first pause holds the settings too.
    const bool starting = core.session().idle();
    if (starting)
        m_parts.controls.setSettingsLocked(true);
    const VerifyResult verified = core.verify();
    if (starting && core.session().idle())
        m_parts.controls.setSettingsLocked(false);
    if (verified.read.outcome == Outcome::Busy) {
        m_parts.status.setParts([] {
            return QCoreApplication::translate(
                "rq817::MainWindow", "Verify waits until the read or write under way has ended.");
        });
    } else if (!verified.comparison) {
        // The read has said in the status line why it did not succeed, as any read does.
        if (m_verifyView)
            m_verifyView->markOutdated();
    } else {
        m_parts.status.setParts(
            [comparison = *verified.comparison] { return comparison.summary(); });
        m_parts.status.markVerdict();
        sayBackup(false);
        // An open table is brought up to date even when all agree, so it never shows
        // an older verify's differences.
        const bool tableOpen = m_verifyView && m_verifyView->isVisible();
        if (!verified.comparison->allSame() || tableOpen) {
            if (!m_verifyView)
                m_verifyView = new VerifyView(&m_parts.window);
            m_verifyView->present(*verified.comparison);
        }
    }
    afterSequence(focused);
    runPendingShutdown();
}

// The keyboard goes back where it was: a button disabled while it had it passed it on
// to the next control that could take it, or out of the window. The device label
// follows what the sequence found out about the port.
void SequenceController::afterSequence(QWidget *focused)
{
    if (focused && focused->isEnabled() && focused->window() == &m_parts.window)
        focused->setFocus(Qt::OtherFocusReason);
    else if (!m_parts.window.focusWidget())
        m_read->setFocus(Qt::OtherFocusReason);
    m_parts.port.afterSequence();
}

// Where the backup of the read went, at the end of the read's own words in the status
// line when it has room there, before any note on the port's choice. A backup that
// cannot be written is said there once, whatever the room: the line's "…" and its
// tooltip have the rest. The read still counts.
void SequenceController::sayBackup(bool nameKept)
{
    const BackupResult &backup = m_parts.core.lastBackup();
    StatusLine &status = m_parts.status;
    WindowControls::StatusText note;
    if (!backup.path.isEmpty() && nameKept) {
        note = [name = QFileInfo(backup.path).fileName()] {
            return QCoreApplication::translate("rq817::MainWindow", " (kept as %1)").arg(name);
        };
        const QString line = status.lastVerdictLine() + note();
        const MessageLabel *label = status.label();
        if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
            return;
    } else if (!backup.error.isEmpty() && !m_backupFailureSaid) {
        m_backupFailureSaid = true;
        note = [error = backup.error] {
            return QCoreApplication::translate("rq817::MainWindow", " (no backup kept: %1)")
                .arg(error);
        };
    }
    if (note)
        status.insertAfterVerdict(note);
}

void SequenceController::showProgress(int done, int total)
{
    m_progress->setVisible(total > 0);
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
}

// `resultShown`: a result the status line keeps in view while the question is open.
bool SequenceController::confirmShutdown(Leaving how, const QStringList &resultShown)
{
    if (m_shuttingDown)
        return false;
    const QScopedValueRollback shuttingDown(m_shuttingDown, true);
    m_parts.port.finishStartup();
    StatusLine &status = m_parts.status;
    const auto show = [&status, resultShown](const QString &text) {
        if (resultShown.isEmpty())
            status.setText(text);
        else if (resultShown.size() > 1)
            status.setLines(resultShown);
        else
            status.setLines(QStringList{resultShown.first(), text});
    };
    const QString question = leavingQuestion(how);
    TrackerCore &core = m_parts.core;
    PortOpeningHooks hooks = core.session().portOpeningHooks();
    hooks.portOpened = [show](const QString &port) {
        show(sessionTexts::portOpenedText(SessionTask::None, port));
    };
    // The goodbye holds the port as a sequence does, and the window holds still as for one.
    const bool readEnabled = m_read->isEnabled();
    m_parts.controls.setSettingsLocked(true);
    m_read->setEnabled(false);
    const bool end = runShutdown({core.comm(), m_parts.portStore, hooks, m_parts.questioner,
                                  core.session().portUsed(), core.clock(), show},
                                 m_parts.values.hasHandEdits() ? question + QLatin1Char('\n') +
                                                                     ShownValues::droppedEditsNote()
                                                               : question);
    if (!end) {
        m_parts.controls.setSettingsLocked(false);
        m_read->setEnabled(readEnabled);
    }
    return end;
}

// Exit and closing run inside the waits of a running read or write, which goes on
// only once they return: they cannot wait for it there. A write is never cut, so
// the question waits for its end; a read is stopped first. Returns whether the
// shutdown was put off.
bool SequenceController::deferShutdown(Leaving how)
{
    TrackerSession &session = m_parts.core.session();
    if (session.idle())
        return false;
    if (!m_pendingShutdown) {
        const bool writing = session.task() == TrackerSession::Task::Write;
        m_pendingShutdown = PendingShutdown{how, writing};
        if (writing) {
            m_parts.status.setLines(
                {m_parts.status.lines().value(0),
                 how == Leaving::Exit
                     ? QCoreApplication::translate("rq817::MainWindow",
                                                   "Exit waits for the write to end.")
                     : QCoreApplication::translate("rq817::MainWindow",
                                                   "Closing waits for the write to end.")});
        }
    }
    session.stopRead();
    return true;
}

// The last step of the read's and the write's click handlers: a shutdown put off
// while the sequence ran is asked now. A Stop click that ends while its read still
// runs underneath leaves it to that read's handler.
void SequenceController::runPendingShutdown()
{
    if (!m_pendingShutdown || !m_parts.core.session().idle())
        return;
    const PendingShutdown pending = *std::exchange(m_pendingShutdown, std::nullopt);
    if (confirmShutdown(pending.how, pending.afterWrite ? m_parts.status.lines() : QStringList()))
        endNow();
}

void SequenceController::endNow()
{
    m_ended = true;
    m_parts.window.hide();
    if (m_parts.endProgram)
        m_parts.endProgram();
}

// Whoever sends the signal wants the program gone soon, and ends it for good
// (SIGKILL) when it lingers: a question would go unanswered, and waiting out a write
// could be cut anyway, with the port left to the system. So even a write is stopped
// where it stands, its port closed as the command line's Ctrl+C does; the tracker may
// then hold part of the new settings, which the next write mends. Hand edits go
// unasked, as with any program the system ends.
void SequenceController::endOnSignal()
{
    m_parts.core.session().stopRead();
    if (m_parts.core.comm().isOpen())
        m_parts.core.comm().close();
    m_pendingShutdown.reset();
    endNow();
}

void SequenceController::onExitClicked()
{
    if (deferShutdown(Leaving::Exit) || !confirmShutdown(Leaving::Exit))
        return;
    endNow();
}

// Exit answered Yes has asked already; the window only goes away.
bool SequenceController::mayClose()
{
    if (m_ended || (!deferShutdown(Leaving::Close) && confirmShutdown(Leaving::Close))) {
        m_ended = true;
        if (m_parts.endProgram)
            m_parts.endProgram();
        return true;
    }
    return false;
}

} // namespace rq817
