#include "FieldControls.h"

#include "CheckBox.h"
#include "ControlNames.h"
#include "FieldDomain.h"
#include "Form.h"
#include "ListBox.h"
#include "TextBox.h"
#include "Translated.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace rq817 {
namespace {

// A caption or frame title of the field table, in the language spoken.
QString fieldTableText(const char *text)
{
    return QCoreApplication::translate("FieldTable", text);
}

// What a screen reader calls a field: its caption, with the frame where the caption
// alone says nothing ("Beep Enable", not "Enable").
QString spokenName(const FieldRow &field)
{
    if (!*field.caption) { // "VirtualGpsPosition" -> "Virtual Gps Position"
        // The names so made, for translation.
        static_cast<void>(QT_TRANSLATE_NOOP("FieldTable", "Virtual Gps Position"));
        return fieldTableText(
            QString::fromLatin1(field.name)
                .replace(QRegularExpression(QStringLiteral("(?<=[a-z])(?=[A-Z])")),
                         QStringLiteral(" "))
                .toLatin1()
                .constData());
    }
    const QString caption = fieldTableText(field.caption).trimmed();
    if (QLatin1String(field.caption).trimmed() == QLatin1String("Enable"))
        return QStringLiteral("%1 %2").arg(fieldTableText(field.frame), caption);
    return caption;
}

} // namespace

// Adding the first item to an empty Qt list selects it; these lists start with no
// selection and keep whatever text they were given.
void appendKeepingText(QComboBox *box, const QStringList &items)
{
    const bool wasEmpty = box->count() == 0;
    const QString text = box->currentText();
    box->addItems(items);
    if (wasEmpty) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText(text);
    }
}

// An editable list's text field is a control of its own to a screen reader, and
// gets the list's name too.
void nameForAssistiveTechnology(QWidget *widget, const QString &name)
{
    widget->setAccessibleName(name);
    if (auto *list = qobject_cast<QComboBox *>(widget); list && list->lineEdit())
        list->lineEdit()->setAccessibleName(name);
}

FieldControls::FieldControls(Form &form)
    : QObject(&form)
{
    for (const FieldRow &field : fieldTable())
        build(form, field);
    // Undo and redo stand for the whole window: a text box's own undo would know
    // nothing of a read or of the other boxes.
    for (QWidget *field : m_controls) {
        field->installEventFilter(this);
        if (auto *list = qobject_cast<QComboBox *>(field); list && list->lineEdit())
            list->lineEdit()->installEventFilter(this);
    }
}

bool FieldControls::eventFilter(QObject *watched, QEvent *event)
{
    // Left unaccepted, the keys reach the window's undo and redo instead of the box's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        if (pressed == QKeySequence(QStringLiteral("Ctrl+Z")) ||
            pressed == QKeySequence(QStringLiteral("Ctrl+Shift+Z")))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void FieldControls::build(Form &form, const FieldRow &field)
{
    QWidget *widget = nullptr;
    switch (field.kind) {
    case FieldKind::Text: {
        auto *box = form.make<TextBox>(controlName(field), field.maxLength, field.keyFilter);
        connect(box, &QLineEdit::textChanged, this, [this, f = field.field] {
            if (listener())
                listener()->textChanged(f);
        });
        // Raised for typing only, after the rules have had the change.
        connect(box, &QLineEdit::textEdited, this,
                [this, f = field.field] { Q_EMIT handChanged(f, true); });
        connect(box, &TextBox::pasteRefused, this, &FieldControls::pasteRefused);
        widget = box;
        break;
    }
    case FieldKind::ListOnly:
    case FieldKind::EditableList: {
        auto *box = form.make<ListBox>(controlName(field), field.kind == FieldKind::EditableList);
        box->setMaxVisibleItems(14);
        if (field.field == Field::DigiAlias) {
            // "WIDE1+WIDE2" must read whole in the narrow alias box.
            QFont narrower = form.font();
            narrower.setPixelSize(10);
            box->setTextFont(narrower);
        }
        connect(box, &ListBox::picked, this, [this, f = field.field] {
            if (listener())
                listener()->itemPicked(f);
            Q_EMIT handChanged(f, false);
        });
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textEdited, this,
                    [this, f = field.field] { Q_EMIT handChanged(f, true); });
        widget = box;
        break;
    }
    case FieldKind::Check: {
        auto *box = form.make<CheckBox>(controlName(field), QString());
        keepTranslated(box,
                       [box, caption = field.caption] { box->setText(fieldTableText(caption)); });
        // Raised only when the value really changes, by a click or by the program.
        connect(box, &QCheckBox::stateChanged, this, [this, f = field.field] {
            if (listener())
                listener()->stateChanged(f);
        });
        connect(box, &QCheckBox::clicked, this,
                [this, f = field.field] { Q_EMIT handChanged(f, false); });
        widget = box;
        break;
    }
    case FieldKind::Option: {
        m_outputGroup = new QButtonGroup(this);
        for (int i = 0; i < field.items.size(); ++i) {
            auto *button = form.make<QRadioButton>(controlName(field, i), field.items[i]);
            // The captions are values; the tooltip says what they mean.
            keepTranslated(button,
                           [button, f = field.field] { button->setToolTip(allowedValues(f)); });
            m_outputGroup->addButton(button, i);
        }
        connect(m_outputGroup, &QButtonGroup::idToggled, this,
                [this, f = field.field](int, bool checked) {
                    if (checked && listener())
                        listener()->stateChanged(f);
                });
        connect(m_outputGroup, &QButtonGroup::idClicked, this,
                [this, f = field.field] { Q_EMIT handChanged(f, false); });
        m_controls[indexOf(field.field)] = m_outputGroup->button(0);
        return;
    }
    }
    m_controls[indexOf(field.field)] = widget;
    keepTranslated(widget, [widget, &field] {
        nameForAssistiveTechnology(widget, spokenName(field));
        widget->setToolTip(allowedValues(field.field));
    });

    // A field whose caption is no control's own has a label beside it.
    if (controlLayout(captionName(field.field))) {
        auto *caption = form.plainLabel({}, captionName(field.field));
        keepTranslated(caption,
                       [caption, text = field.caption] { caption->setText(fieldTableText(text)); });
        caption->setBuddy(widget);
        m_captions[indexOf(field.field)] = caption;
    }
}

QString FieldControls::text(Field f) const
{
    QWidget *w = m_controls[indexOf(f)];
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText();
    return {};
}

void FieldControls::setText(Field f, const QString &text)
{
    // The tracker's reply sets every value again on each byte that arrives; an equal
    // value must cost next to nothing.
    if (this->text(f) == text)
        return;
    QWidget *w = m_controls[indexOf(f)];
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(text);
        return;
    }
    auto *box = qobject_cast<QComboBox *>(w);
    if (!box)
        return;
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else if (box->isEditable()) {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
    // A text wider than the box shows its beginning, not its end.
    if (box->isEditable())
        box->lineEdit()->setCursorPosition(0);
}

int FieldControls::state(Field f) const
{
    if (fieldRow(f).kind == FieldKind::Option)
        return m_outputGroup->checkedId();
    if (auto *check = qobject_cast<QCheckBox *>(m_controls[indexOf(f)]))
        return check->checkState() == Qt::Checked            ? 1
               : check->checkState() == Qt::PartiallyChecked ? 2
                                                             : 0;
    return 0;
}

void FieldControls::setState(Field f, int state)
{
    if (this->state(f) == state)
        return;
    if (fieldRow(f).kind == FieldKind::Option) {
        if (QAbstractButton *button = m_outputGroup->button(state))
            button->setChecked(true);
        return;
    }
    auto *check = qobject_cast<QCheckBox *>(m_controls[indexOf(f)]);
    if (!check)
        return;
    // Only a read greys a box; the user can never produce that state with a click.
    check->setTristate(state == 2);
    check->setCheckState(state == 2 ? Qt::PartiallyChecked : state ? Qt::Checked : Qt::Unchecked);
}

// The control's own state: a frame locked during a sequence does not change it.
bool FieldControls::isEnabled(Field f) const
{
    const QWidget *w = m_controls[indexOf(f)];
    return w->isEnabledTo(w->parentWidget());
}

void FieldControls::setEnabled(Field f, bool enabled)
{
    if (fieldRow(f).kind == FieldKind::Option) {
        for (QAbstractButton *button : m_outputGroup->buttons())
            button->setEnabled(enabled);
        return;
    }
    m_controls[indexOf(f)]->setEnabled(enabled);
}

void FieldControls::addItems(Field f, const QStringList &items)
{
    if (auto *box = qobject_cast<QComboBox *>(m_controls[indexOf(f)]))
        appendKeepingText(box, items);
}

void FieldControls::setCaptionEnabled(Field f, bool enabled)
{
    if (QWidget *caption = m_captions[indexOf(f)])
        caption->setEnabled(enabled);
}

void FieldControls::setPlaceholder(Field f, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(m_controls[indexOf(f)]))
        edit->setPlaceholderText(text);
}

void FieldControls::setLocked(bool locked)
{
    QSet<QWidget *> frames;
    for (QWidget *field : m_controls)
        frames << field->parentWidget();
    for (QWidget *frame : frames)
        frame->setEnabled(!locked);
}

void FieldControls::notePicked(Field f)
{
    if (listener())
        listener()->itemPicked(f);
}

} // namespace rq817
