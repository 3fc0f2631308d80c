#include "IniFileLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QSysInfo>
#include <thread>

namespace rq817 {

namespace {

// What keeps anything from being made in `folder`, as far as its disk tells.
FileError cannotMakeIn(const QString &folder, bool permissionDenied)
{
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly())
        return {FileError::Kind::ReadOnly,
                QCoreApplication::translate("IniFileLock", "the disk is read-only")};
    if (permissionDenied)
        return {FileError::Kind::NoPermission,
                QCoreApplication::translate("IniFileLock", "permission denied")};
    if (disk.isValid() && disk.bytesAvailable() == 0)
        return {FileError::Kind::DiskFull,
                QCoreApplication::translate("IniFileLock", "the disk is full")};
    return {FileError::Kind::Other,
            QCoreApplication::translate("IniFileLock", "the system refused it")};
}

} // namespace

IniFileLock::IniFileLock(const QString &fileName)
    : m_lock(fileName + QStringLiteral(".lock"))
{
    m_lock.setStaleLockTime(StaleAfter);
}

FileOutcome IniFileLock::acquire(std::chrono::milliseconds wait)
{
    const QString folder = QFileInfo(m_lock.fileName()).absolutePath();
    if (!QDir().mkpath(folder)) {
        // The nearest folder that is there is where making one failed.
        QFileInfo there(folder);
        while (!there.exists() && !there.isRoot())
            there.setFile(there.absolutePath());
        const bool denied = there.isDir() && !there.isWritable();
        return FileError{
            cannotMakeIn(there.absoluteFilePath(), denied).kind,
            QCoreApplication::translate("IniFileLock", "its folder %1 cannot be made").arg(folder)};
    }
    // QLockFile's own waiting doubles its pause after every try, from 100 ms on: a
    // program storing again and again would keep the lock from one that waits so long.
    // Short pauses of varying length give every program its turn.
    const QDeadlineTimer deadline(wait);
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError) {
            // QLockFile tells permission from other failures only; the disk tells the rest.
            const FileError why =
                cannotMakeIn(folder, m_lock.error() == QLockFile::PermissionError);
            return FileError{why.kind, QCoreApplication::translate(
                                           "IniFileLock", "its lock file %1 cannot be made (%2)")
                                           .arg(m_lock.fileName(), why.reason)};
        }
        if (deadline.hasExpired()) {
            return FileError{
                FileError::Kind::Locked,
                QCoreApplication::translate("IniFileLock", "it is locked by another program%1")
                    .arg(holder())};
        }
        const auto pause = std::chrono::milliseconds(QRandomGenerator::global()->bounded(2, 12));
        std::this_thread::sleep_for(pause);
    }
    return {};
}

// " (rq817-sim, process 4242)", as far as the lock file tells.
QString IniFileLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!m_lock.getLockInfo(&pid, &host, &program))
        return {};
    QString who =
        program.isEmpty()
            ? QCoreApplication::translate("IniFileLock", "process %1").arg(pid)
            : QCoreApplication::translate("IniFileLock", "%1, process %2").arg(program).arg(pid);
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        who += QCoreApplication::translate("IniFileLock", " on %1").arg(host);
    return QStringLiteral(" (%1)").arg(who);
}

} // namespace rq817
