#include "ConsoleView.h"

#include "SessionTexts.h"

#include <QCoreApplication>
#include <utility>

namespace rq817 {
namespace {

const QString LineEnd = QStringLiteral("\r\n");
// Erases the rest of the line, where a shorter text is drawn over a longer one.
const char ClearToEnd[] = "\x1b[K";

} // namespace

QString ConsoleView::restartPrompt()
{
    return QCoreApplication::translate("ConsoleView",
                                       "Please restart RQ817 within 15 seconds......");
}

ConsoleView::ConsoleView(QTextStream &err, bool terminal)
    : m_err(err)
    , m_terminal(terminal)
{
}

ConsoleView::~ConsoleView()
{
    finish();
}

void ConsoleView::sessionEvent(const SessionEvent &event)
{
    RecordedSequenceView::sessionEvent(event);
    if (m_muted)
        return;
    switch (event.kind) {
    case SessionEvent::Kind::Attempt:
        showAttempt(event.step);
        return;
    case SessionEvent::Kind::Command:
        if (m_terminal && !m_openLine.isEmpty())
            m_err << '\r' << m_openLine << event.step << '/' << event.total << ClearToEnd
                  << Qt::flush;
        return;
    default:
        break;
    }
    // The sequences both replace the status line and add to it: either way the text
    // of the change is what is new, one line each.
    if (const auto change = sessionTexts::statusChange(event)) {
        for (const QString &line : change->text.split(LineEnd, Qt::SkipEmptyParts))
            show(line, false);
    }
}

// On a terminal each attempt is drawn over the one before; elsewhere the prompt is
// printed once instead.
void ConsoleView::showAttempt(int attempt)
{
    if (m_terminal)
        show(sessionTexts::attemptText(attempt), true);
    else if (!std::exchange(m_prompted, true))
        show(restartPrompt(), false);
}

void ConsoleView::say(const QString &line)
{
    show(line, false);
}

void ConsoleView::finish()
{
    if (m_openLine.isEmpty())
        return;
    m_err << '\n' << Qt::flush;
    m_openLine.clear();
}

// On a terminal a line stays open, for progress to be drawn on; one attempt's text
// is drawn over the one before.
void ConsoleView::show(const QString &line, bool attempt)
{
    if (!m_terminal) {
        // Without progress after it, the blank that would keep it apart goes.
        QString ended = line;
        while (ended.endsWith(QLatin1Char(' ')))
            ended.chop(1);
        m_err << ended << '\n' << Qt::flush;
        return;
    }
    if (!m_openLine.isEmpty())
        m_err << (attempt && m_openIsAttempt ? '\r' : '\n');
    m_err << line << ClearToEnd << Qt::flush;
    m_openLine = line;
    m_openIsAttempt = attempt;
}

} // namespace rq817
