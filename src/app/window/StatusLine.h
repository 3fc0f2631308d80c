#pragma once

#include "WindowControls.h"

#include <QObject>
#include <QStringList>
#include <vector>

namespace rq817 {

class Form;
class MessageLabel;

// The status line: up to two lines of what the program last said, kept as lines.
// What the window makes itself is kept as parts, each a function that gives its text
// in the language spoken, and made again when the language changes.
class StatusLine : public QObject
{
    Q_OBJECT
public:
    using Text = WindowControls::StatusText;

    explicit StatusLine(Form &form);

    const QStringList &lines() const { return m_lines; }
    // The lines as the core speaks them, separated by CR LF.
    QString text() const;
    // The core's text, its lines separated by CR LF; always plain text.
    void setText(const QString &text);
    void setLines(const QStringList &lines);

    // Replaces the line with one part.
    void setParts(const Text &text);
    // A part said after the line shown; a line set as plain text since is kept as it
    // stands before it.
    void add(const Text &text);
    // A part said within the line shown, before its part `at`.
    void insert(std::size_t at, const Text &text);
    // The parts said so far are the last sequence's own words; notes on them go right
    // after them (insertAfterVerdict), before any note said since.
    void markVerdict() { m_verdictParts = m_parts.size(); }
    void insertAfterVerdict(const Text &text);
    // The last line the sequence's own words make.
    QString lastVerdictLine() const;

    // Made again in the language spoken, while the line is still the one the parts made.
    void renderInNewLanguage();

    MessageLabel *label() const { return m_label; }

private:
    // The parts' text in lines; the only place where CR LF becomes lines.
    static QStringList linesOf(const QString &text);
    QString partsText(std::size_t count) const;
    bool showsParts() const { return !m_parts.empty() && m_lines == m_rendered; }
    void render();

    MessageLabel *m_label;
    QStringList m_lines;
    std::vector<Text> m_parts; // what the status line tells, part by part
    QStringList m_rendered;    // the lines as they made them last
    std::size_t m_verdictParts = 0;
};

} // namespace rq817
