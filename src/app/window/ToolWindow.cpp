#include "ToolWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace rq817 {
namespace {

// Sees the key once the control with the keyboard has let it pass, so that a control
// that uses Escape itself (a list's open editor) keeps it.
class EscapeCloses : public QObject
{
public:
    explicit EscapeCloses(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_window->close();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void closeOnEscape(QWidget *window)
{
    new EscapeCloses(window);
}

} // namespace rq817
