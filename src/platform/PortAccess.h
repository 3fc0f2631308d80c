#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <optional>

// What the system tells of a serial device before and after opening it: whether it
// is one, why it cannot be used, whether an open one went away. QSerialPort reports a
// port locked by another program and a device the user may not open alike, as a
// permission error, so on Linux the device, its lock files and the user's rights are
// looked at directly. The portable layer has nothing beyond what Qt says.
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
// one that is readable and writable is used. TMPDIR (or /tmp) comes last. None where
// the port is not locked by a file.
QStringList serialLockFolders();

// The lock file QSerialPort takes for a device: LCK.. and the path after /dev/ with
// every '/' made '_' ("/dev/pts/3" -> "LCK..pts_3"), in the first usable folder.
// Empty when no folder is usable.
QString serialLockFilePath(const QString &devicePath,
                           const QStringList &folders = serialLockFolders());

// What a path typed as a serial device's reaches, told without opening it.
struct DevicePathCheck
{
    enum class Kind {
        SerialLine,     // a serial line, or a device that only its opening can judge
        Absent,         // nothing is there
        NotASerialLine, // a file, a folder, or a device that is no serial line (/dev/null)
        Unknown,        // the system would not say: systemMessage has its words
    };
    Kind kind = Kind::Unknown;
    QString systemMessage;
};
DevicePathCheck checkDevicePath(const QString &path);

// What a check tells stands in the way of using the path as a port; nullopt for a
// serial line.
std::optional<OpenFailure> obstacleOf(const DevicePathCheck &check);

// What stands in the way of using the device, found without opening it: opening a
// serial device raises DTR and RTS, which resets boards and keys some radios. The
// device must exist as a serial line and admit this user to read and write, and no
// live lock file may claim it; a lock whose process has gone is stale and harmless.
// `ownDevice` is the device this program's own port has open, whose lock of this
// process is no obstacle; any other live lock is, also one of this process. nullopt
// when nothing is found in the way.
std::optional<OpenFailure> examineDevice(const QString &devicePath,
                                         const QString &ownDevice = QString());

// Looks at the device after QSerialPort failed to open it: `error` and `systemCode`, the
// errno the failed open left (0 where there is none), decide; `systemMessage`, Qt's
// words, is only kept to be shown.
OpenFailure examineOpenFailure(const QString &devicePath, QSerialPort::SerialPortError error,
                               const QString &systemMessage, int systemCode);

// The device a port's entry reaches, through any links, as QSerialPort is to open
// it; empty when it reaches none.
QString reachedDevice(const QString &entered);

// Whether the device of an open port went away (a hung-up terminal, an adapter
// pulled out), rather than another program taking its bytes or keeping it busy.
bool deviceWentAway(const QSerialPort &port, const QString &devicePath);

} // namespace rq817
