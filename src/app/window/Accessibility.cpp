#include "Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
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
        if (t == QAccessible::Name) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *hideableFactory(const QString &, QObject *object)
{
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
        QAccessible::installFactory(hideableFactory);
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

} // namespace rq817
