// The status line in the language spoken: its parts are kept as what they tell, not as
// text, and made again when the language changes.
#include "MainWindow.h"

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

void MainWindow::renderStatus()
{
    QString text;
    for (const StatusText &part : m_statusParts)
        text += part();
    setStatus(text);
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
