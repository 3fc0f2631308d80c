#include "ListBox.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

namespace rq817 {

namespace {

// Qt gives a new editable list a completer of its own unless its line edit already
// has one. Lending this one for that moment saves building a completer per list
// only to delete it.
QCompleter *lentCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

} // namespace

ListBox::ListBox(bool editable, QWidget *parent)
    : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        // setLineEdit() rather than setEditable(true), which also builds the popup
        // list and sizes the box: the popup waits for its first opening, and the
        // window gives each list its size.
        auto *edit = new QLineEdit(this);
        edit->setCompleter(lentCompleter());
        setLineEdit(edit);
        // Without a completer Qt also matches the typed text to an item
        // case-sensitively, so leaving the box never recases it either.
        setCompleter(nullptr);
    }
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
