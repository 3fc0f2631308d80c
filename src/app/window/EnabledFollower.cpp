#include "EnabledFollower.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace rq817 {

EnabledFollower::EnabledFollower(QWidget *leader, QWidget *follower)
    : EnabledFollower(leader, follower, [follower](bool on) { follower->setEnabled(on); })
{
}

EnabledFollower::EnabledFollower(QWidget *leader, QAction *follower)
    : EnabledFollower(leader, follower, [follower](bool on) { follower->setEnabled(on); })
{
}

EnabledFollower::EnabledFollower(QWidget *leader, QObject *owner, std::function<void(bool)> follow)
    : QObject(owner)
    , m_leader(leader)
    , m_follow(std::move(follow))
{
    leader->installEventFilter(this);
    m_follow(leader->isEnabled());
}

bool EnabledFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_leader && event->type() == QEvent::EnabledChange)
        m_follow(m_leader->isEnabled());
    return false;
}

} // namespace rq817
