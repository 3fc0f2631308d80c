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
    if (m_watcher.directories().isEmpty() && QFileInfo(m_folder).isDir())
        m_watcher.addPath(m_folder);
}

} // namespace rq817
