#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace rq817 {

// Tells, a moment after the last of a burst, that something in a folder changed: a
// file replaced whole (the port store another program wrote), made or removed. Until
// the folder is made (the first program to write the port store makes it), its
// nearest parent that is there is watched, so that its making is told too.
class FolderWatch : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatch(QString folder, QObject *parent = nullptr);

    // Watches the folder, or its nearest parent while it is not there.
    void watch();

Q_SIGNALS:
    void changed();

private:
    QString m_folder;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace rq817
