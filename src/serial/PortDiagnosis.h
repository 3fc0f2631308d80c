#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <optional>

// Why a serial device cannot be used, or would not open. QSerialPort reports a port
// locked by another program and a device the user may not open alike, as a
// permission error, so the device, its lock files and the user's rights are looked
// at directly.
namespace rq817 {

struct OpenFailure
{
    enum class Cause {
        Absent,       // the device does not exist (adapter unplugged, wrong path)
        NotADevice,   // the path names a file, a folder, or a device that is no serial line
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

// Every lock file that may claim the device: QSerialPort's name in each of its
// folders, and in /var/lock and /run/lock the UUCP names (LCK..ttyUSB0, lockdev's
// LCK.188.000 from the device numbers, SVR4's LK.000.188.000). Existing or not.
QStringList lockFileCandidates(const QString &devicePath);

// The process a lock file names, in any of its usual forms: the PID as ASCII (UUCP
// pads it with blanks, QLockFile puts the program and host on the lines after it)
// or as 4 binary bytes. 0 when the file cannot be read or names no process.
qint64 lockFilePid(const QString &lockFile);

// Whether the character device at the path is a serial line (a terminal), not such as
// /dev/null, which has no line settings and would take a port's name for nothing.
// Told without opening it, which would raise a serial port's control lines: sysfs
// names the kernel class of every device it lists. A device it does not list (a
// pseudo-terminal) counts as one; its opening tells. False when the path is no
// character device at all.
bool isSerialLine(const QString &devicePath);

// What stands in the way of using the device, found without opening it: opening a
// serial device raises DTR and RTS, which resets boards and keys some radios. The
// device must exist as a character device and admit this user to read and write,
// and no live lock file may claim it; a lock whose process has gone is stale and
// harmless. `ownDevice` is the device this program's own port has open, whose lock
// of this process is no obstacle; any other live lock is, also one of this process.
// nullopt when nothing is found in the way.
std::optional<OpenFailure> examineDevice(const QString &devicePath,
                                         const QString &ownDevice = QString());

// The first other process that has the device open, as its /proc/PID/fd shows
// (only those this user may look into); 0 when none is found.
qint64 processHoldingDevice(const QString &devicePath);

// Looks at the device after QSerialPort failed to open it.
OpenFailure examineOpenFailure(const QString &devicePath, QSerialPort::SerialPortError error,
                               const QString &systemMessage);

// The failure in plain words naming the device and the fix. It reads on its own and
// after "COM3 cannot be opened: ".
QString describeOpenFailure(const QString &portName, const QString &devicePath,
                            const OpenFailure &failure);

// The failure in a few words for beside the device's path: "in use by minicom".
QString briefOpenFailure(const OpenFailure &failure);

// A port from COM1 to COM16 that the settings file names, and what stands in the way
// of using its device; nullopt when nothing does.
struct NamedPortState
{
    int number;
    QString devicePath;
    std::optional<OpenFailure> obstacle;
};

// Every port the settings file names, in order, each device examined without being
// opened. For while this program has no port open: every live lock is another's.
QList<NamedPortState> examineNamedPorts(const QString &settingsFile);

// Why a named port cannot be used, as "COM2: " and the whole reason with its fix;
// "" when it can be used or its device is only absent (unplugged).
QString obstacleReason(const NamedPortState &port);

} // namespace rq817
