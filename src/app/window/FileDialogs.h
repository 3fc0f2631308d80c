#pragma once

#include <QString>

class QWidget;

namespace rq817 {

// Where the window asks for a file name and shows why a file could not be used.
// The window shows modal dialogs; tests answer through their own implementation.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // A file name, or "" when the user cancelled. `suggested` is a full path.
    virtual QString saveFileName(const QString &suggested) = 0;
    virtual QString openFileName(const QString &folder) = 0;
    virtual void showError(const QString &message) = 0;
};

// The desktop's own file dialogs and a modal message box.
class SystemFileDialogs : public FileDialogs
{
public:
    void setParent(QWidget *parent) { m_parent = parent; }
    QString saveFileName(const QString &suggested) override;
    QString openFileName(const QString &folder) override;
    void showError(const QString &message) override;

private:
    QWidget *m_parent = nullptr;
};

} // namespace rq817
