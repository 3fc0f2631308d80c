#include "TextBox.h"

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

} // namespace

TextBox::TextBox(int maxLength, QWidget *parent)
    : QLineEdit(parent)
    , m_maxLength(maxLength)
{
    setValidator(new LengthLimit(maxLength, this));
}

} // namespace rq817
