#include "ListBox.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace rq817 {

ListBox::ListBox(bool editable, QWidget *parent)
    : QComboBox(parent)
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // Without a completer Qt also matches the typed text to an item case-sensitively,
    // so leaving the box never recases it either.
    if (editable)
        setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_endingTyping)
            Q_EMIT picked();
    });
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QScopedValueRollback ending(m_endingTyping, m_endingTyping || enter);
    QComboBox::keyPressEvent(event);
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    QScopedValueRollback ending(m_endingTyping, true);
    QComboBox::focusOutEvent(event);
}

void ListBox::showPopup()
{
    Q_EMIT aboutToShowPopup();
    QComboBox::showPopup();
}

} // namespace rq817
