#include "ListBox.h"

#include "Accessibility.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyledItemDelegate>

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

constexpr int NoteRole = Qt::UserRole + 1;

QString withNote(const QString &text, const QString &note)
{
    return note.isEmpty() ? text : text + QStringLiteral("  ") + note;
}

// Draws and sizes an item of the open list with its note; the item's text stays
// the bare name.
class NoteDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = withNote(option->text, index.data(NoteRole).toString());
    }
};

} // namespace

ListBox::ListBox(bool editable, QWidget *parent)
    : QComboBox(parent)
{
    presentListsByName();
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

void ListBox::setItemNote(int index, const QString &note)
{
    setItemData(index, note, NoteRole);
    setItemData(index, note.isEmpty() ? QVariant() : withNote(itemText(index), note),
                Qt::AccessibleTextRole);
    m_hasNotes = m_hasNotes || !note.isEmpty();
}

void ListBox::setTextFont(const QFont &font)
{
    if (!lineEdit()) {
        setFont(font);
        return;
    }
    lineEdit()->setFont(font);
    m_listFont = font;
}

void ListBox::showPopup()
{
    Q_EMIT aboutToShowPopup();
    if (m_listFont) {
        view()->setFont(*m_listFont);
        m_listFont.reset();
    }
    // The delegate is set at the first opening, which builds the popup: a list made
    // without notes, and one not yet opened, costs nothing for them.
    if (m_hasNotes && !dynamic_cast<NoteDelegate *>(itemDelegate()))
        setItemDelegate(new NoteDelegate(this));
    QComboBox::showPopup();
    if (m_hasNotes)
        fitPopupToNotes();
}

// Qt makes the open list as wide as the box; notes need more. It grows to the right,
// or to the left where the screen ends.
void ListBox::fitPopupToNotes()
{
    if (!view()->isVisible()) // an empty list does not open
        return;
    QWidget *popup = view()->window();
    const int wanted = view()->sizeHintForColumn(0) + popup->width() - view()->viewport()->width();
    if (wanted <= popup->width())
        return;
    QRect area = popup->geometry();
    area.setWidth(wanted);
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        if (area.right() > available.right())
            area.moveRight(available.right());
        if (area.left() < available.left())
            area.setLeft(available.left());
    }
    popup->setGeometry(area);
}

} // namespace rq817
