#pragma once

#include "WindowControls.h"

class QWidget;

namespace rq817 {

// A modal Yes/No message box with the question icon, No as the default button. A
// question of several lines has its first line as the box's text and the others
// below it.
class MessageBoxQuestioner : public Questioner
{
public:
    explicit MessageBoxQuestioner(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget *parent) { m_parent = parent; }
    bool askYesNo(const QString &question) override;

private:
    QWidget *m_parent;
};

} // namespace rq817
