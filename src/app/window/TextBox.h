#pragma once

#include "FieldTable.h"

#include <QClipboard>
#include <QLineEdit>

class QMenu;

namespace rq817 {

// A settings text box. Its maximum length binds the user only: typing or pasting
// beyond it is refused, while a text the program sets (the tracker's reply, a file's
// text) is shown whole; QLineEdit's own limit would cut it. The user may shorten such
// a text but add to it only once it fits.
//
// Its key filter (see TypedText.h) acts on the characters typed; the keys every text
// box has (select all, copy, cut, paste, the arrows with Ctrl or Shift) work as
// usual. Whatever else puts text in (a paste by key, by the context menu or by the
// middle button, a drop, an input method) takes it as typing would, or refuses it
// whole and says why beside the box.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    TextBox(int maxLength, KeyFilter filter, QWidget *parent = nullptr);

    // The box's own context menu, its Paste taking the clipboard as typing would.
    QMenu *contextMenu();
    // Paste as the box's keys and menu do; QLineEdit::paste() would take the text
    // unfiltered. For a menu bar's Paste.
    void pasteAsTyped(QClipboard::Mode mode = QClipboard::Clipboard);

Q_SIGNALS:
    // A paste or drop that put nothing in, and why, in a sentence naming the box by
    // its accessible name.
    void pasteRefused(const QString &why);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // The text as it would go in at the cursor, over the selection; nullopt, said,
    // when it is refused.
    std::optional<QString> acceptedPaste(const QString &pasted, qsizetype kept);
    void sayRefused(const QString &why);

    int m_maxLength;
    KeyFilter m_filter;
};

} // namespace rq817
