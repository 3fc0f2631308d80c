#include "FileDialogs.h"

#include "MainWindow.h"

#include <QFileDialog>
#include <QMessageBox>

namespace rq817 {
namespace {

const QString Filter = QStringLiteral("RQ817 settings (*.json);;All files (*)");

} // namespace

QString SystemFileDialogs::saveFileName(const QString &suggested)
{
    return QFileDialog::getSaveFileName(m_parent, QStringLiteral("Save the settings"), suggested,
                                        Filter);
}

QString SystemFileDialogs::openFileName(const QString &folder)
{
    return QFileDialog::getOpenFileName(m_parent, QStringLiteral("Open settings"), folder, Filter);
}

void SystemFileDialogs::showError(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, MainWindow::Title, message, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace rq817
