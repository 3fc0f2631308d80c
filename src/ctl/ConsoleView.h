#pragma once

#include "SequenceView.h"

#include <QTextStream>

namespace rq817 {

// The status line on standard error. Every text the sequences show is printed once,
// in the window's words: each change of the status line (sessionTexts::StatusChange),
// added or replacing, prints its text, a line for each of its lines. Progress (the read's attempts,
// the write's commands) is drawn in place on a terminal and left out elsewhere, where the read's
// prompt is printed once instead of its attempts.
class ConsoleView : public RecordedSequenceView
{
public:
    ConsoleView(QTextStream &err, bool terminal);
    ~ConsoleView() override;
    ConsoleView(const ConsoleView &) = delete;
    ConsoleView &operator=(const ConsoleView &) = delete;

    void sessionEvent(const SessionEvent &event) override;

    // A line of the program's own, after what the sequences showed.
    void say(const QString &line);
    // From now on only say() prints: what the sequences show is kept, not printed.
    void mute() { m_muted = true; }
    // Ends the line that progress is drawn on, before anything else is printed.
    void finish();

    // What a read asks of the user, where its attempts are not drawn.
    static QString restartPrompt();

private:
    void show(const QString &line, bool attempt);
    void showAttempt(int attempt);

    QTextStream &m_err;
    const bool m_terminal;
    QString m_openLine; // on a terminal: the last line shown, not yet ended
    bool m_openIsAttempt = false;
    bool m_prompted = false;
    bool m_muted = false;
};

} // namespace rq817
