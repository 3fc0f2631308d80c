#include "Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

namespace rq817 {
namespace {

const char *const Hidden = "rq817HiddenFromAssistiveTechnology";
const char *const HiddenWhileEmpty = "rq817HiddenWhileEmpty";

bool isHidden(const QWidget *widget)
{
    if (widget->property(Hidden).toBool())
        return true;
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && label->property(HiddenWhileEmpty).toBool() && label->text().isEmpty();
}

// Qt's own interface for the widget, with the invisible state added when hidden.
// Only the state changes; a label keeps its text as its name.
class HideableWidget : public QAccessibleWidget
{
public:
    HideableWidget(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isHidden(widget()))
            s.invisible = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // A label that shows its text cut has the whole of it as its accessible name.
        if (t == QAccessible::Name) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

// A list as Qt presents it (its open list and its text field as children, an action
// that opens and closes it, the value shown as its value), but named by its name.
class NamedList : public QAccessibleWidget
{
public:
    explicit NamedList(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // A list without a name, such as one in a Qt dialog, is known by its value.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? list()->currentText() : name;
        }
        case QAccessible::Value:
            return list()->currentText();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return list()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        QObject *children[] = {list()->view(), list()->lineEdit()};
        return index >= 0 && index < childCount()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == list()->view())
            return 0;
        return list()->isEditable() && child->object() == list()->lineEdit() ? 1 : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QLineEdit *edit = list()->lineEdit();
        return edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))) ? child(1)
                                                                                : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *list = qobject_cast<QComboBox *>(object))
        return new NamedList(list);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget ||
        !(widget->property(Hidden).isValid() || widget->property(HiddenWhileEmpty).isValid()))
        return nullptr;
    const QAccessible::Role role = qobject_cast<QLabel *>(widget)      ? QAccessible::StaticText
                                   : qobject_cast<QLineEdit *>(widget) ? QAccessible::EditableText
                                   : qobject_cast<QAbstractButton *>(widget) ? QAccessible::Button
                                                                             : QAccessible::Client;
    return new HideableWidget(widget, role);
}

void installOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void hideFromAssistiveTechnology(QWidget *widget)
{
    installOnce();
    widget->setProperty(Hidden, true);
}

void hideFromAssistiveTechnologyWhileEmpty(QLabel *label)
{
    installOnce();
    label->setProperty(HiddenWhileEmpty, true);
}

void presentListsByName()
{
    installOnce();
}

} // namespace rq817
