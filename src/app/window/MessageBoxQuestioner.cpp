#include "MessageBoxQuestioner.h"

#include "MainWindow.h"

#include <QMessageBox>

namespace rq817 {

bool MessageBoxQuestioner::askYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, MainWindow::Title, question,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

} // namespace rq817
