#include "MessageBoxQuestioner.h"

#include "MainWindow.h"

#include <QMessageBox>

namespace rq817 {

bool MessageBoxQuestioner::askYesNo(const QString &question)
{
    // The first line is the question; the lines below it say what it means.
    QMessageBox box(QMessageBox::Question, MainWindow::Title,
                    question.section(QLatin1Char('\n'), 0, 0), QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(question.section(QLatin1Char('\n'), 1));
    return box.exec() == QMessageBox::Yes;
}

} // namespace rq817
