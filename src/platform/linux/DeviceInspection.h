#pragma once

#include <QString>
#include <QStringList>

// How Linux tells who holds a serial device and what a device is, beyond the
// portable interface: for the Linux implementation of PortAccess.h and its tests.
namespace rq817 {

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

// The first other process that has the device open, as its /proc/PID/fd shows
// (only those this user may look into); 0 when none is found.
qint64 processHoldingDevice(const QString &devicePath);

} // namespace rq817
