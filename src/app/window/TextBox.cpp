#include "TextBox.h"

#include "TypedText.h"

#include <QKeyEvent>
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

// Digit fields take digits and backspace. Every other key that types a character is
// dropped, the clipboard shortcuts and Enter included; keys that type nothing
// (arrows, Home, End, Delete) still move and delete as usual.
bool passesDigitFilter(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape)
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return true;
    return text.size() == 1 && typedCharacter(KeyFilter::Digits, text[0]);
}

} // namespace

TextBox::TextBox(int maxLength, KeyFilter filter, QWidget *parent)
    : QLineEdit(parent)
    , m_filter(filter)
{
    setValidator(new LengthLimit(maxLength, this));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (m_filter == KeyFilter::Digits && !passesDigitFilter(event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const std::optional<QChar> changed =
        typed.size() == 1 ? typedCharacter(m_filter, typed[0]) : std::nullopt;
    if (changed && *changed != typed[0]) {
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(*changed),
                           event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace rq817
