#include "IniFileLock.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QSysInfo>
#include <thread>

namespace rq817 {

IniFileLock::IniFileLock(const QString &fileName)
    : m_lock(fileName + QStringLiteral(".lock"))
{
    m_lock.setStaleLockTime(StaleAfter);
}

bool IniFileLock::acquire(std::chrono::milliseconds wait, QString *whyNot)
{
    // QLockFile's own waiting doubles its pause after every try, from 100 ms on: a
    // program storing again and again would keep the lock from one that waits so long.
    // Short pauses of varying length give every program its turn.
    const QDeadlineTimer deadline(wait);
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError) {
            if (whyNot)
                *whyNot = QStringLiteral("its lock file %1 cannot be made (%2)")
                              .arg(m_lock.fileName(), whyNotMade());
            return false;
        }
        if (deadline.hasExpired()) {
            if (whyNot)
                *whyNot = QStringLiteral("it is locked by another program%1").arg(holder());
            return false;
        }
        const auto pause = std::chrono::milliseconds(QRandomGenerator::global()->bounded(2, 12));
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// QLockFile tells permission from other failures only; the disk tells the rest.
QString IniFileLock::whyNotMade() const
{
    const QStorageInfo disk(QFileInfo(m_lock.fileName()).absolutePath());
    if (disk.isValid() && disk.isReadOnly())
        return QStringLiteral("the disk is read-only");
    if (m_lock.error() == QLockFile::PermissionError)
        return QStringLiteral("permission denied");
    if (disk.isValid() && disk.bytesAvailable() == 0)
        return QStringLiteral("the disk is full");
    return QStringLiteral("the system refused it");
}

// " (rq817-sim, process 4242)", as far as the lock file tells.
QString IniFileLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!m_lock.getLockInfo(&pid, &host, &program))
        return {};
    QString who = program.isEmpty() ? QStringLiteral("process %1").arg(pid)
                                    : QStringLiteral("%1, process %2").arg(program).arg(pid);
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        who += QStringLiteral(" on %1").arg(host);
    return QStringLiteral(" (%1)").arg(who);
}

} // namespace rq817
