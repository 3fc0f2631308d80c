#include "Translated.h"

#include <QEvent>
#include <QWidget>

namespace rq817 {
namespace {

// Qt tells every widget of a new translation with a LanguageChange event.
class LanguageWatch : public QObject
{
public:
    LanguageWatch(QWidget *widget, std::function<void()> setTexts)
        : QObject(widget)
        , m_setTexts(std::move(setTexts))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_setTexts();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_setTexts;
};

} // namespace

void keepTranslated(QWidget *widget, std::function<void()> setTexts)
{
    setTexts();
    new LanguageWatch(widget, std::move(setTexts));
}

} // namespace rq817
