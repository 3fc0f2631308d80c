// The status line in the language spoken: its parts are kept as what they tell, not as
// text, and made again when the language changes.
#include "MainWindow.h"
#include "SessionTexts.h"

namespace rq817 {

void MainWindow::setStatusText(const StatusText &text)
{
    m_statusParts = {text};
    renderStatus();
}

// A part said after the status line shown; a line set as plain text since is kept as
// it stands before it.
void MainWindow::addStatusText(const StatusText &text)
{
    if (m_statusParts.empty() || m_statusText != m_statusRendered)
        m_statusParts = {[shown = m_statusText] {
            return shown;
        }};
    m_statusParts.push_back(text);
    renderStatus();
}

// A part said within the status line shown, before its part `at`.
void MainWindow::insertStatusText(std::size_t at, const StatusText &text)
{
    if (m_statusParts.empty() || m_statusText != m_statusRendered || at >= m_statusParts.size()) {
        addStatusText(text);
        return;
    }
    m_statusParts.insert(m_statusParts.begin() + static_cast<std::ptrdiff_t>(at), text);
    renderStatus();
}

// A sequence's change of the status line, kept as what it tells.
void MainWindow::showStatusChange(const SessionEvent &event)
{
    const auto change = sessionTexts::statusChange(event);
    if (!change)
        return;
    const StatusText text = [event] {
        return sessionTexts::statusChange(event)->text;
    };
    if (change->how == sessionTexts::StatusChange::How::Add)
        addStatusText(text);
    else
        setStatusText(text);
}

// The first `count` parts of the status line, as they read now.
QString MainWindow::statusPartsText(std::size_t count) const
{
    QString text;
    for (std::size_t i = 0; i < std::min(count, m_statusParts.size()); ++i)
        text += m_statusParts[i]();
    return text;
}

void MainWindow::renderStatus()
{
    setStatus(statusPartsText(m_statusParts.size()));
    m_statusRendered = m_statusText;
}

// Only while the status line is still the one the parts made: a plain text set since
// has replaced them.
void MainWindow::renderStatusInNewLanguage()
{
    if (!m_statusParts.empty() && m_statusText == m_statusRendered)
        renderStatus();
}

} // namespace rq817
