#pragma once

#include <QLabel>

namespace rq817 {

// A label for messages that must never be cut unseen: the status line, the label
// beside the port box. It shows as many lines as its room holds, each broken between
// words, or anywhere in a word too long for a line (a path); a message longer than
// that ends in a visible "…" on the last line shown. The whole message is its
// accessible name and, when cut, its tooltip; a click on a cut message, and
// showWhole(), show it where it can be read and copied.
class MessageLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MessageLabel(QWidget *parent = nullptr);

    // Lines are separated by "\n". Always plain text.
    void setMessage(const QString &message);
    const QString &message() const { return m_message; }
    // The tooltip in place of the message itself: more than the message says (the
    // fix for a port that cannot be used).
    void setDetails(const QString &details);
    // Whether the room did not hold the whole message.
    bool isCut() const { return m_cut; }

    // The whole message in a popup over the label, selectable, until Escape or a click
    // elsewhere; nothing when there is no message.
    void showWhole();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fit();

    QString m_message;
    QString m_details;
    bool m_cut = false;
    QLabel *m_whole = nullptr;
};

} // namespace rq817
