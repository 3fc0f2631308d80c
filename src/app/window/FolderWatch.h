#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace rq817 {

// Tells, a moment after the last of a burst, that something in a folder changed: a
// file replaced whole (the settings file another program wrote), made or removed. A
// folder that is not there yet is watched from when watch() finds it.
class FolderWatch : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatch(QString folder, QObject *parent = nullptr);

    // Begins watching the folder if it is there now and was not watched yet.
    void watch();

Q_SIGNALS:
    void changed();

private:
    QString m_folder;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace rq817
