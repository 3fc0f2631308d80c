#include "PortAccess.h"

#include "DeviceInspection.h"
#include "RegularFiles.h"
#include "SerialDevices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace rq817 {
namespace {

// Signal 0 delivers nothing; kill only checks that the target exists and may be signalled. Without
// the test for pid > 0, lockFilePid's 0 would address this process's own group and pass as alive.
bool processAlive(qint64 pid)
{
    // EPERM: the process exists but belongs to someone else.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// When the process began, from its start in clock ticks after boot (/proc/PID/stat,
// the 22nd field, counted after the name in parentheses, which may hold anything).
std::optional<QDateTime> processStart(qint64 pid)
{
    const auto stat = readRegularFile(QStringLiteral("/proc/%1/stat").arg(pid), 4096);
    const auto boot = readRegularFile(QStringLiteral("/proc/stat"), 1 << 20);
    const auto *statText = std::get_if<QByteArray>(&stat);
    const auto *bootText = std::get_if<QByteArray>(&boot);
    if (!statText || !bootText)
        return std::nullopt;
    const QList<QByteArray> fields =
        statText->mid(statText->lastIndexOf(')') + 1).simplified().split(' ');
    constexpr int StartAfterName = 22 - 3;
    const qsizetype btime = bootText->indexOf("\nbtime ");
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (fields.size() <= StartAfterName || btime < 0 || ticksPerSecond <= 0)
        return std::nullopt;
    bool ticksOk = false;
    bool bootOk = false;
    const qint64 ticks = fields.at(StartAfterName).toLongLong(&ticksOk);
    const qint64 booted = bootText->mid(btime + 7, bootText->indexOf('\n', btime + 7) - btime - 7)
                              .toLongLong(&bootOk);
    if (!ticksOk || !bootOk)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(booted * 1000 + ticks * 1000 / ticksPerSecond);
}

// A lock names a process by number only, and numbers come round again: a process
// that began after the lock was last written cannot have written it. The boot time is
// given in whole seconds, hence the margin.
bool startedAfterWriting(qint64 pid, const QString &lockFile)
{
    const QDateTime written = QFileInfo(lockFile).lastModified();
    const auto started = processStart(pid);
    return written.isValid() && started && *started > written.addSecs(2);
}

QString programName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    // The kernel ends the name with a newline and cuts a program's name to 15 characters. An
    // unreadable entry, as when the process has just ended, gave an empty name above.
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// The first lock file that names a running process, other than this process's own
// lock on `ownDevice`.
qint64 liveLockOwner(const QString &device, const QString &ownDevice)
{
    const bool ownsDevice = !ownDevice.isEmpty() && finalDevicePath(ownDevice) == device;
    for (const QString &file : lockFileCandidates(device)) {
        const qint64 pid = lockFilePid(file);
        if (!processAlive(pid) || startedAfterWriting(pid, file))
            continue;
        if (ownsDevice && pid == ::getpid())
            continue;
        return pid;
    }
    return 0;
}

// A PID of 0 stands for a holder that could not be found: the cause is still Held, with no name.
OpenFailure heldBy(qint64 pid)
{
    OpenFailure failure;
    failure.cause = OpenFailure::Cause::Held;
    failure.holderPid = pid;
    if (pid > 0)
        failure.holderName = programName(pid);
    return failure;
}

QString deviceGroup(const QString &devicePath)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(devicePath).constData(), &info) != 0)
        return {};
    // getgrgid's result may be overwritten by the next call, so the name is copied at once. A
    // group ID without an entry gives an empty name.
    if (const group *g = ::getgrgid(info.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    return {};
}

} // namespace

// The order counts: serialLockFilePath takes the first usable folder, while lockFileCandidates
// looks into all of them.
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
    // The path is used as given, links unresolved. "/dev/pts/3" becomes "pts_3" and so
    // "LCK..pts_3"; a slash left in would point into a subfolder.
    QString name = devicePath.startsWith(QLatin1String("/dev/")) ? devicePath.mid(5) : devicePath;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        if (info.isDir() && info.isReadable() && info.isWritable())
            return folder + QLatin1String("/LCK..") + name;
    }
    return {};
}

QStringList lockFileCandidates(const QString &devicePath)
{
    const QString device = finalDevicePath(devicePath);
    QString below = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    below.replace(QLatin1Char('/'), QLatin1Char('_'));

    // UUCP names take only the last part of the path: /dev/pts/3 gives "LCK..3" here, but
    // "LCK..pts_3" from `below`.
    QStringList uucpNames{QLatin1String("LCK..") + QFileInfo(device).fileName()};
    struct stat info = {};
    if (::stat(QFile::encodeName(device).constData(), &info) == 0 && S_ISCHR(info.st_mode)) {
        const auto number = [](unsigned value) {
            return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
        };
        // st_rdev holds the numbers of the device itself, st_dev those of the file system its node
        // lies on. Numbers are padded to three digits, never cut: 4 becomes "004".
        uucpNames << QStringLiteral("LCK.%1.%2")
                         .arg(number(major(info.st_rdev)), number(minor(info.st_rdev)))
                  << QStringLiteral("LK.%1.%2.%3")
                         .arg(number(major(info.st_dev)), number(major(info.st_rdev)),
                              number(minor(info.st_rdev)));
    }

    // /var/lock is mostly a link to /run/lock: each folder is looked into once.
    QStringList files;
    QSet<QString> seen;
    const auto add = [&](const QString &folder, const QString &name) {
        // Resolving the folder makes both paths to one folder yield the same key in `seen`; a
        // folder that does not exist resolves to nothing and is skipped.
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty())
            return;
        const QString file = real + QLatin1Char('/') + name;
        if (!seen.contains(file)) {
            seen.insert(file);
            files << file;
        }
    };
    for (const QString &folder : serialLockFolders())
        add(folder, QLatin1String("LCK..") + below);
    for (const char *folder : {"/var/lock", "/run/lock"}) {
        for (const QString &name : uucpNames)
            add(QLatin1String(folder), name);
    }
    return files;
}

qint64 lockFilePid(const QString &lockFile)
{
    // The lock folders are open to every user: what lies there may be a FIFO, which
    // a plain open would wait on for good, or anything but a lock file.
    constexpr qint64 LockFileLimit = 4096;
    const auto read = readRegularFile(lockFile, LockFileLimit);
    const auto *bytes = std::get_if<QByteArray>(&read);
    if (!bytes)
        return 0;
    const QByteArray head = bytes->left(64);
    // Old locks hold the PID as a native int; a PID never fills all four bytes.
    if (head.size() == 4 && head.contains('\0')) {
        qint32 pid = 0;
        // The bytes are taken in native order: D2 04 00 00 is 1234 on a little-endian machine.
        // Four ASCII digits contain no zero byte and go on to the text form below.
        std::memcpy(&pid, head.constData(), sizeof pid);
        return pid > 0 ? pid : 0;
    }
    const qsizetype end = head.indexOf('\n');
    bool ok = false;
    // Only the first line counts, and it must be a number as a whole: "      1234\n" gives 1234,
    // "12 ab" gives 0.
    const qint64 pid = (end < 0 ? head : head.first(end)).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

bool isSerialLine(const QString &devicePath)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(devicePath).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return false;
    // The link ends in the name of the kernel class, such as ".../class/tty". The result is empty
    // when there is no such link.
    const QString subsystem = QFile::symLinkTarget(QStringLiteral("/sys/dev/char/%1:%2/subsystem")
                                                       .arg(major(info.st_rdev))
                                                       .arg(minor(info.st_rdev)));
    if (!subsystem.isEmpty())
        return QFileInfo(subsystem).fileName() == QLatin1String("tty");
    // Not in sysfs: a pseudo-terminal, or a device sysfs cannot tell of, which the
    // port's own opening judges.
    return true;
}

std::optional<OpenFailure> examineDevice(const QString &devicePath, const QString &ownDevice)
{
    const QString device = finalDevicePath(devicePath);
    if (auto obstacle = obstacleOf(checkDevicePath(device)))
        return obstacle;

    // Locks come before permissions, so a device in use is reported as held even to a user who
    // could not open it anyway.
    if (const qint64 pid = liveLockOwner(device, ownDevice))
        return heldBy(pid);

    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0) {
        // Saved at once, since the calls that fill in the failure may change errno.
        const int error = errno;
        OpenFailure failure;
        if (error == EACCES || error == EPERM) {
            failure.cause = OpenFailure::Cause::Permissions;
            failure.group = deviceGroup(device);
        } else {
            failure.systemMessage = qt_error_string(error);
        }
        return failure;
    }
    // No obstacle found is no promise that opening succeeds: a device opened exclusively without a
    // lock file gets this far.
    return std::nullopt;
}

qint64 processHoldingDevice(const QString &devicePath)
{
    const QByteArray device = QFile::encodeName(finalDevicePath(devicePath));
    const qint64 self = ::getpid();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == self)
            continue;
        // Other users' descriptors cannot be listed; those processes are passed over.
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
        const QDir fds(fdFolder);
        // System is needed for descriptors that lead to devices, which QDir otherwise leaves out.
        for (const QString &fd : fds.entryList(
                 QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
            char target[4096];
            const QByteArray link = QFile::encodeName(fdFolder + QLatin1Char('/') + fd);
            const ssize_t n = ::readlink(link.constData(), target, sizeof target);
            // readlink adds no terminating zero, so length and bytes are compared. A descriptor
            // closed meanwhile gives -1, which matches no size.
            if (n == device.size() && std::memcmp(target, device.constData(), n) == 0)
                return pid;
        }
    }
    return 0;
}

OpenFailure examineOpenFailure(const QString &devicePath, QSerialPort::SerialPortError error,
                               const QString &systemMessage, int systemCode)
{
    if (error == QSerialPort::DeviceNotFoundError) {
        OpenFailure absent;
        absent.cause = OpenFailure::Cause::Absent;
        return absent;
    }
    if (const auto obstacle = examineDevice(devicePath))
        return *obstacle;

    OpenFailure failure;
    if (serialLockFilePath(devicePath).isEmpty()) {
        failure.cause = OpenFailure::Cause::NoLockFolder;
        return failure;
    }
    // A program that opened the device for itself alone (TIOCEXCL) leaves no lock
    // file; its open descriptor may still tell who it is.
    if (systemCode == EBUSY)
        return heldBy(processHoldingDevice(devicePath));

    failure.systemMessage = systemMessage;
    return failure;
}

DevicePathCheck checkDevicePath(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        const int error = errno;
        // ENOTDIR means that a part of the path before the last is no folder, so nothing can exist
        // there either. stat follows links, so a dangling link is Absent too.
        if (error == ENOENT || error == ENOTDIR)
            return {DevicePathCheck::Kind::Absent, {}};
        return {DevicePathCheck::Kind::Unknown, qt_error_string(error)};
    }
    if (!S_ISCHR(info.st_mode) || !isSerialLine(path))
        return {DevicePathCheck::Kind::NotASerialLine, {}};
    return {DevicePathCheck::Kind::SerialLine, {}};
}

QString reachedDevice(const QString &entered)
{
    // Empty when nothing exists at the path, a dangling link included.
    return QFileInfo(entered).canonicalFilePath();
}

bool deviceWentAway(const QSerialPort &port, const QString &devicePath)
{
    // The timeout of 0 makes poll return at once. A port that is not open, or a failed poll, does
    // not count as gone.
    pollfd fd{static_cast<int>(port.handle()), POLLIN | POLLOUT, 0};
    if (fd.fd < 0 || ::poll(&fd, 1, 0) < 0)
        return false;
    // poll reports these three events without being asked for them. The path is checked as well,
    // so a removed node or link counts even while the descriptor shows no error.
    return (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 || !QFileInfo::exists(devicePath);
}

} // namespace rq817
