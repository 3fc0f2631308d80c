#pragma once

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace rq817 {

// Keeps a widget, or a menu's action, enabled exactly while another widget is,
// whoever changes that: the rules, or a frame locked during a read or a write. The
// follower owns it.
class EnabledFollower : public QObject
{
public:
    EnabledFollower(QWidget *leader, QWidget *follower);
    EnabledFollower(QWidget *leader, QAction *follower);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EnabledFollower(QWidget *leader, QObject *owner, std::function<void(bool)> follow);

    QWidget *m_leader;
    std::function<void(bool)> m_follow;
};

} // namespace rq817
