#pragma once

#include <QLineEdit>

namespace rq817 {

// A text box whose maximum length binds the user only: typing or pasting beyond
// it is refused, while a text the program sets (the tracker's reply, "----" in the
// three-character CTCSS box) is shown whole. QLineEdit's own limit would cut both.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(int maxLength, QWidget *parent = nullptr);
    int userMaxLength() const { return m_maxLength; }

private:
    int m_maxLength;
};

} // namespace rq817
