#include "FileDialogs.h"

#include "MainWindow.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace rq817 {
namespace {

// The patterns stay as they are; only the words around them are translated.
QString filter()
{
    return QCoreApplication::translate("FileDialogs", "RQ817 settings (*.json);;All files (*)");
}

} // namespace

QString SystemFileDialogs::saveFileName(const QString &suggested)
{
    return QFileDialog::getSaveFileName(
        m_parent, QCoreApplication::translate("FileDialogs", "Save the settings"), suggested,
        filter());
}

QString SystemFileDialogs::openFileName(const QString &folder)
{
    return QFileDialog::getOpenFileName(
        m_parent, QCoreApplication::translate("FileDialogs", "Open settings"), folder, filter());
}

void SystemFileDialogs::showError(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, MainWindow::Title, message, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace rq817
