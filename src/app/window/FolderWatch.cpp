#include "FolderWatch.h"

#include <QFileInfo>

namespace rq817 {

FolderWatch::FolderWatch(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
    // A file written whole is a new file renamed over the old, beside a lock file made
    // and removed: one change of the folder, told once.
    constexpr int SettleMs = 100;
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FolderWatch::changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watch();
        m_settle.start();
    });
    watch();
}

void FolderWatch::watch()
{
    QString target = QFileInfo(m_folder).absoluteFilePath();
    while (!QFileInfo(target).isDir()) {
        const QString parent = QFileInfo(target).absolutePath();
        if (parent == target)
            return;
        target = parent;
    }
    const QStringList watched = m_watcher.directories();
    if (watched == QStringList{target})
        return;
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watcher.addPath(target);
}

} // namespace rq817
