#include "EnabledFollower.h"

#include <QEvent>
#include <QWidget>

namespace rq817 {

EnabledFollower::EnabledFollower(QWidget *leader, QWidget *follower)
    : QObject(follower)
    , m_leader(leader)
    , m_follower(follower)
{
    leader->installEventFilter(this);
    follower->setEnabled(leader->isEnabled());
}

bool EnabledFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_leader && event->type() == QEvent::EnabledChange)
        m_follower->setEnabled(m_leader->isEnabled());
    return false;
}

} // namespace rq817
