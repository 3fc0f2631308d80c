#include "ConsoleView.h"

#include "TrackerSession.h"

#include <utility>

namespace rq817 {
namespace {

const QString LineEnd = QStringLiteral("\r\n");
// Erases the rest of the line, where a shorter text is drawn over a longer one.
const char ClearToEnd[] = "\x1b[K";

} // namespace

const QString ConsoleView::RestartPrompt =
    QStringLiteral("Please restart RQ817 within 15 seconds......");

ConsoleView::ConsoleView(QTextStream &err, bool terminal, bool countSteps)
    : m_err(err)
    , m_terminal(terminal)
    , m_countSteps(countSteps)
{
}

ConsoleView::~ConsoleView()
{
    finish();
}

void ConsoleView::setStatus(const QString &text)
{
    // The sequences both replace the status line and add to it.
    const QString before = status();
    RecordedSequenceView::setStatus(text);
    if (m_muted)
        return;
    const QString added =
        !before.isEmpty() && text.startsWith(before) ? text.mid(before.size()) : text;
    for (const QString &line : added.split(LineEnd, Qt::SkipEmptyParts)) {
        // The read shows each attempt's text before it counts the attempt.
        const bool attempt = line == TrackerSession::attemptText(progress().first + 1);
        if (!attempt)
            show(line, false);
        else if (m_terminal)
            show(line, true);
        else if (!std::exchange(m_prompted, true))
            show(RestartPrompt, false);
    }
}

void ConsoleView::showProgress(int done, int total)
{
    RecordedSequenceView::showProgress(done, total);
    if (!m_muted && m_terminal && m_countSteps && total > 0 && !m_openLine.isEmpty())
        m_err << '\r' << m_openLine << done << '/' << total << ClearToEnd << Qt::flush;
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
