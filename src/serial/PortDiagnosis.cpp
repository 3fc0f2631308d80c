#include "PortDiagnosis.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rq817 {
namespace {

bool processAlive(qint64 pid)
{
    // EPERM: the process exists but belongs to someone else.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

QString programName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// The process named in a lock file, when that process is still running. A lock
// whose owner has gone is stale: QSerialPort takes it over and was not stopped by it.
qint64 liveLockOwner(const QString &lockFile)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // QLockFile writes the PID on the first line; UUCP-style locks pad it with blanks.
    bool ok = false;
    const qint64 pid = file.readLine().trimmed().toLongLong(&ok);
    return ok && processAlive(pid) ? pid : 0;
}

QString deviceGroup(const QString &devicePath)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(devicePath).constData(), &info) != 0)
        return {};
    if (const group *g = ::getgrgid(info.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    return {};
}

} // namespace

QStringList serialLockFolders()
{
    // Checked against Qt 6.4.2: its list, and the user's temporary folder last.
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

QString serialLockFilePath(const QString &devicePath, const QStringList &folders)
{
    QString name = devicePath.startsWith(QLatin1String("/dev/")) ? devicePath.mid(5) : devicePath;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        if (info.isDir() && info.isReadable() && info.isWritable())
            return folder + QLatin1String("/LCK..") + name;
    }
    return {};
}

OpenFailure examineOpenFailure(const QString &devicePath, QSerialPort::SerialPortError error,
                               const QString &systemMessage)
{
    OpenFailure failure;
    const QByteArray path = QFile::encodeName(devicePath);

    struct stat info = {};
    if (error == QSerialPort::DeviceNotFoundError ||
        (::stat(path.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR))) {
        failure.cause = OpenFailure::Cause::Absent;
        return failure;
    }

    // QSerialPort reports a lock it could not take as a permission error.
    const QString lockFile = serialLockFilePath(devicePath);
    if (!lockFile.isEmpty() && error == QSerialPort::PermissionError) {
        if (const qint64 pid = liveLockOwner(lockFile)) {
            failure.cause = OpenFailure::Cause::Held;
            failure.holderPid = pid;
            failure.holderName = programName(pid);
            return failure;
        }
    }

    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        failure.cause = OpenFailure::Cause::Permissions;
        failure.group = deviceGroup(devicePath);
        return failure;
    }

    if (lockFile.isEmpty()) {
        failure.cause = OpenFailure::Cause::NoLockFolder;
        return failure;
    }

    // A program that opened the device for itself alone (TIOCEXCL) leaves no lock file.
    if (systemMessage == qt_error_string(EBUSY)) {
        failure.cause = OpenFailure::Cause::Held;
        return failure;
    }

    failure.systemMessage = systemMessage;
    return failure;
}

QString describeOpenFailure(const QString &portName, const QString &devicePath,
                            const OpenFailure &failure)
{
    switch (failure.cause) {
    case OpenFailure::Cause::Absent:
        return QStringLiteral("%1 does not exist. Plug the adapter in, or correct the line "
                              "%2= in the [Ports] section of the settings file.")
            .arg(devicePath, portName);
    case OpenFailure::Cause::Permissions: {
        const QString group = failure.group.isEmpty() ? QStringLiteral("dialout") : failure.group;
        return QStringLiteral(
                   "%1 may not be used by this user: it belongs to the group %2. Add "
                   "the user to that group (sudo usermod -aG %2 $USER) and log in again.")
            .arg(devicePath, group);
    }
    case OpenFailure::Cause::Held: {
        QString holder = QStringLiteral("another program");
        if (failure.holderPid > 0 && !failure.holderName.isEmpty())
            holder +=
                QStringLiteral(", %1 (process %2)").arg(failure.holderName).arg(failure.holderPid);
        else if (failure.holderPid > 0)
            holder += QStringLiteral(" (process %1)").arg(failure.holderPid);
        return QStringLiteral("%1 is in use by %2. Close it and try again.")
            .arg(devicePath, holder);
    }
    case OpenFailure::Cause::NoLockFolder:
        return QStringLiteral("%1 cannot be locked: none of the folders for lock files (%2) can "
                              "be written.")
            .arg(devicePath, serialLockFolders().join(QLatin1String(", ")));
    case OpenFailure::Cause::Other:
        break;
    }
    const QString reason =
        failure.systemMessage.isEmpty() ? QStringLiteral("unknown error") : failure.systemMessage;
    return QStringLiteral("%1 could not be opened (%2).").arg(devicePath, reason);
}

} // namespace rq817
