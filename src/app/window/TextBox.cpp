#include "TextBox.h"

#include "TypedText.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QValidator>

namespace rq817 {
namespace {

// True when `after` is `before` with one stretch of it taken out, or nothing: what
// backspace, delete and cut do.
bool isDeletion(QStringView before, QStringView after)
{
    if (after.size() > before.size())
        return false;
    qsizetype same = 0;
    while (same < after.size() && after[same] == before[same])
        ++same;
    return after.mid(same) == before.right(after.size() - same);
}

// QLineEdit undoes an edit its validator refuses only when the text before the edit
// passed. So a text the program set (the user has not modified it) passes whatever
// its length; from there the user's edits may not leave more than the maximum,
// except those that only delete.
class LengthLimit : public QValidator
{
public:
    LengthLimit(int maxLength, QLineEdit *edit)
        : QValidator(edit)
        , m_maxLength(maxLength)
        , m_edit(edit)
    {
        // Validation comes before textChanged: until then this is the text before the edit.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_shown = text; });
    }

    State validate(QString &input, int &) const override
    {
        if (input.size() <= m_maxLength || !m_edit->isModified() || isDeletion(m_shown, input))
            return Acceptable;
        return Invalid;
    }

private:
    int m_maxLength;
    QLineEdit *m_edit;
    QString m_shown;
};

// The characters a key would type into the box. Ctrl with a key is a command (select
// all, copy, a word to the left), not typing; Ctrl with Alt is how some keyboards
// type a character (AltGr).
bool typesText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.category() != QChar::Other_Control;
    });
}

// The characters of `text` as the filter lets them in.
QString filtered(KeyFilter filter, const QString &text)
{
    QString kept;
    for (QChar c : text) {
        if (const auto typed = typedCharacter(filter, c))
            kept += *typed;
    }
    return kept;
}

} // namespace

TextBox::TextBox(int maxLength, KeyFilter filter, QWidget *parent)
    : QLineEdit(parent)
    , m_maxLength(maxLength)
    , m_filter(filter)
{
    setValidator(new LengthLimit(maxLength, this));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert is the desktop's selection on X11, as QLineEdit has it.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QApplication::clipboard()->supportsSelection();
        pasteAsTyped(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Enter and Escape do nothing in a digit box: the filter drops their characters.
    if (m_filter == KeyFilter::Digits &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_Escape)) {
        event->accept();
        return;
    }
    if (m_filter == KeyFilter::None || !typesText(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = filtered(m_filter, event->text());
    if (typed.isEmpty()) {
        event->accept();
        return;
    }
    if (typed == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), typed,
                       event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

QMenu *TextBox::contextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The menu's Paste is the action wired to QLineEdit::paste: not every Qt names it.
    for (QAction *action : menu->actions()) {
        const bool paste = disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                           disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (paste) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this,
                    [this] { pasteAsTyped(QClipboard::Clipboard); });
        }
    }
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteAsTyped(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    // Text moved inside the box was typed there already.
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Dropped in place of nothing: the text stays whole around the drop.
    const std::optional<QString> taken = acceptedPaste(event->mimeData()->text(), text().size());
    if (!taken) {
        event->ignore();
        return;
    }
    QMimeData data;
    data.setText(*taken);
    QDropEvent typed(event->position(), event->possibleActions(), &data, event->buttons(),
                     event->modifiers(), event->type());
    typed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

// An input method's commit is typing, by other means: the filter acts on it.
void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_filter == KeyFilter::None || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    typed.setCommitString(filtered(m_filter, event->commitString()), event->replacementStart(),
                          event->replacementLength());
    QLineEdit::inputMethodEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

void TextBox::pasteAsTyped(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString pasted = QApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    if (const auto taken = acceptedPaste(pasted, text().size() - selectedText().size()))
        insert(*taken);
}

std::optional<QString> TextBox::acceptedPaste(const QString &pasted, qsizetype kept)
{
    const PastedText typed = pastedAsTyped(m_filter, pasted, m_maxLength - kept);
    switch (typed.verdict) {
    case PastedText::Verdict::Taken:
        return typed.text;
    case PastedText::Verdict::NotTypeable:
        sayRefused(m_filter == KeyFilter::Digits
                       ? tr("Nothing was pasted: %1 takes digits only.").arg(accessibleName())
                       : tr("Nothing was pasted: %1 takes one line of text, without tabs.")
                             .arg(accessibleName()));
        break;
    case PastedText::Verdict::TooLong:
        sayRefused(
            m_maxLength == 1
                ? tr("Nothing was pasted: %1 takes one character.").arg(accessibleName())
                : tr("Nothing was pasted: %1 takes up to %n characters.", nullptr, m_maxLength)
                      .arg(accessibleName()));
        break;
    }
    return std::nullopt;
}

// Beside the box, where the eyes are, and to the window.
void TextBox::sayRefused(const QString &why)
{
    QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()), why, this);
    Q_EMIT pasteRefused(why);
}

} // namespace rq817
