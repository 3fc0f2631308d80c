/*
 * Holds a message as lines and, where it was built from parts, the functions that make each part's
 * text, so that it can be made again in another language. setParts, add and insert change the
 * parts and render them, while setText and setLines write only the lines. Parts count as shown
 * only while the lines equal those last rendered.
 */
#include "StatusLine.h"

#include "Accessibility.h"
#include "Form.h"
#include "MessageLabel.h"

namespace rq817 {

namespace {
const QString LineBreak = QStringLiteral("\r\n");
}

StatusLine::StatusLine(Form &form)
    : QObject(&form)
    , m_label(form.make<MessageLabel>(QStringLiteral("statusLine")))
{
    hideFromAssistiveTechnologyWhileEmpty(m_label);
}

QStringList StatusLine::linesOf(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(LineBreak);
}

QString StatusLine::text() const
{
    return m_lines.join(LineBreak);
}

void StatusLine::setText(const QString &text)
{
    setLines(linesOf(text));
}

void StatusLine::setLines(const QStringList &lines)
{
    m_lines = lines;
    m_label->setMessage(lines.join(QLatin1Char('\n')));
}

void StatusLine::setParts(const Text &text)
{
    m_parts = {text};
    render();
}

void StatusLine::add(const Text &text)
{
    // The text is taken now and frozen as the first part, since render replaces the lines it comes
    // from.
    if (!showsParts())
        m_parts = {[shown = text()] {
            return shown;
        }};
    m_parts.push_back(text);
    render();
}

void StatusLine::insert(std::size_t at, const Text &text)
{
    if (!showsParts() || at >= m_parts.size()) {
        add(text);
        return;
    }
    m_parts.insert(m_parts.begin() + static_cast<std::ptrdiff_t>(at), text);
    render();
}

void StatusLine::insertAfterVerdict(const Text &text)
{
    // setParts may have left fewer parts than were marked, hence the limit.
    insert(std::min(m_verdictParts, m_parts.size()), text);
}

QString StatusLine::lastVerdictLine() const
{
    const QStringList lines = linesOf(partsText(std::min(m_verdictParts, m_parts.size())));
    return lines.isEmpty() ? QString() : lines.last();
}

QString StatusLine::partsText(std::size_t count) const
{
    QString text;
    // Nothing is put between parts; one that starts a new line must bring its own CR LF.
    for (std::size_t i = 0; i < std::min(count, m_parts.size()); ++i)
        text += m_parts[i]();
    return text;
}

void StatusLine::render()
{
    setLines(linesOf(partsText(m_parts.size())));
    m_rendered = m_lines;
}

void StatusLine::renderInNewLanguage()
{
    if (showsParts())
        render();
}

} // namespace rq817
