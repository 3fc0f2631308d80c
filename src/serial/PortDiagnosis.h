#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>

// Why a serial device would not open. QSerialPort reports a port locked by another
// program and a device the user may not open alike, as a permission error, so the
// device, its lock file and the user's rights are looked at directly.
namespace rq817 {

struct OpenFailure
{
    enum class Cause {
        Absent,       // the device does not exist (adapter unplugged, wrong path)
        Permissions,  // the user may not read and write the device
        Held,         // another program has the port
        NoLockFolder, // no folder for the port's lock file can be written
        Other,        // none of the above: the system's own words
    };

    Cause cause = Cause::Other;
    QString group;         // Permissions: the group that owns the device, where known
    qint64 holderPid = 0;  // Held: the holder's process, 0 when unknown
    QString holderName;    // Held: the holder's program name, where it can be read
    QString systemMessage; // Other: what the system said
};

// The folders QSerialPort (Qt 6.4) tries for its lock files, in its order; the first
// one that is readable and writable is used. TMPDIR (or /tmp) comes last.
QStringList serialLockFolders();

// The lock file QSerialPort takes for a device: LCK.. and the path after /dev/ with
// every '/' made '_' ("/dev/pts/3" -> "LCK..pts_3"), in the first usable folder.
// Empty when no folder is usable.
QString serialLockFilePath(const QString &devicePath,
                           const QStringList &folders = serialLockFolders());

// Looks at the device after QSerialPort failed to open it.
OpenFailure examineOpenFailure(const QString &devicePath, QSerialPort::SerialPortError error,
                               const QString &systemMessage);

// The failure in plain words naming the device and the fix. It reads on its own and
// after "COM3 cannot be opened: ".
QString describeOpenFailure(const QString &portName, const QString &devicePath,
                            const OpenFailure &failure);

} // namespace rq817
