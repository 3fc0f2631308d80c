#pragma once

#include "FieldTable.h"

#include <QLineEdit>

namespace rq817 {

// A settings text box. Its maximum length binds the user only: typing or pasting
// beyond it is refused, while a text the program sets (the tracker's reply, a file's
// text) is shown whole; QLineEdit's own limit would cut it. The user may shorten such
// a text but add to it only once it fits. Its key filter (see TypedText.h) acts on
// typed characters only; pasting passes no filter.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    TextBox(int maxLength, KeyFilter filter, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    KeyFilter m_filter;
};

} // namespace rq817
