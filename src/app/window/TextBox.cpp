#include "TextBox.h"

#include <QKeyEvent>
#include <QValidator>

namespace rq817 {
namespace {

// Edits are validated, setText() is not: exactly the split wanted here.
class LengthLimit : public QValidator
{
public:
    LengthLimit(int maxLength, QObject *parent)
        : QValidator(parent)
        , m_maxLength(maxLength)
    {
    }

    State validate(QString &input, int &) const override
    {
        return input.size() <= m_maxLength ? Acceptable : Invalid;
    }

private:
    int m_maxLength;
};

bool isLowerCaseLetter(const QString &text)
{
    return text.size() == 1 && text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z');
}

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
    return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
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
    if (m_filter == KeyFilter::Digits && !passesDigitFilter(event)) {
        event->accept();
        return;
    }
    if (m_filter == KeyFilter::Capitals && isLowerCaseLetter(event->text())) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->text().toUpper(),
                        event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&upper);
        event->setAccepted(upper.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace rq817
