#pragma once

#include <QObject>

class QWidget;

namespace rq817 {

// Keeps a widget enabled exactly while another one is, whoever changes that: the
// rules, or a frame locked during a read or a write. The follower owns it.
class EnabledFollower : public QObject
{
public:
    EnabledFollower(QWidget *leader, QWidget *follower);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_leader;
    QWidget *m_follower;
};

} // namespace rq817
