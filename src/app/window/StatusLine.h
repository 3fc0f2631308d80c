#pragma once

#include <QLabel>

namespace rq817 {

// The status line. It shows as many lines as its room holds, each line broken between
// words, or anywhere in a word too long for one (a path); a message longer than that
// ends in a visible "…" on the last line shown, never cut mid-line. The whole message
// is its tooltip and its accessible name, and showWhole() shows it where it can be
// read and copied: a click on the line does so, and the window's key.
class StatusLine : public QLabel
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);

    // Lines are separated by "\n". Always plain text.
    void setMessage(const QString &message);
    const QString &message() const { return m_message; }
    // Whether the room did not hold the whole message.
    bool isCut() const { return m_cut; }

    // The whole message in a popup over the line, selectable, until Escape or a click
    // elsewhere; nothing when there is no message.
    void showWhole();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fit();

    QString m_message;
    bool m_cut = false;
    QLabel *m_whole = nullptr;
};

} // namespace rq817
