#pragma once

#include "ComName.h"
#include "FileError.h"
#include "PortFault.h"
#include "SerialDevices.h"

#include <QString>
#include <array>
#include <optional>

// Ports keep their COMn names; the [Ports] section of the port store maps each
// name to a device ("COM3=/dev/ttyUSB0"). A name with no entry names no port.
namespace rq817 {

class IniSnapshot;

// The device of COMn: the system's own where it names its ports, else the one entered,
// or empty text.
QString devicePathForPort(int number, const QString &portStore);

// The same as an entry: the system's own device, or the entry for COMn as it stands, an
// empty one included; nullopt when there is none.
std::optional<QString> portEntry(int number, const QString &portStore);
// The same from a reading of the port store made already (IniFile.h).
std::optional<QString> portEntry(int number, const IniSnapshot &portStore);

// The devices of COM1 to COM16 at once, indexed by number, from one reading of the
// port store: what an operation looks at ports through, so that it reads the
// file once.
using PortDevices = std::array<QString, LastPortNumber + 1>;
PortDevices devicePathsForPorts(const QString &portStore);

// Gives every device that no entry names yet the lowest free number from 1 to 16,
// under its stable /dev/serial/by-id name where it has one, and stores the entry,
// so that an adapter keeps its name from run to run. Devices beyond the sixteenth
// get no name. Two names reaching the same device (a by-id link and its target)
// count as one. The numbers are chosen and stored in one write under the file's lock,
// so that programs starting at once never give one number to two devices. The outcome
// says why when the file could not be read or written. `named`, where given, gets the
// devices of COM1 to COM16 as the file names them afterwards, as devicePathsForPorts()
// would read them, from the reading the names were chosen from.
FileOutcome assignNewDevices(const QList<SerialDeviceInfo> &devices, const QString &portStore,
                             PortDevices *named = nullptr);

// The COMn number for a device path typed into the port box (/dev/ttyUSB0, a
// /dev/serial/by-id name, a pseudo-terminal): the number of the entry that already
// names the device, through either path, or else the lowest free number from 1 to 16,
// stored as a new entry. A device named only beyond COM16 gets a number it can be
// used by. nullopt, with the reason in plain words in *whyNot, when the path is no
// existing character device, all sixteen names are taken or the port store
// cannot be read or written (and why).
std::optional<int> portNumberForDevice(const QString &devicePath, const QString &portStore,
                                       QString *whyNot = nullptr);

// The port a task uses for the port box's text. A device path ("/dev/ttyUSB0") is
// that device under its COMn name, given one as portNumberForDevice() does; a text
// isStoredComName() accepts is used as it stands; anything else is COM1. For a device path that
// cannot be used, `port` is empty and `problem` says why;
// `cause` is Absent when the path reaches no serial line.
struct PortChoice
{
    QString port;
    QString problem;
    PortFault::Cause cause = PortFault::Cause::Other;
};
PortChoice choosePort(const QString &portBoxText, const QString &portStore);

// COMn as shown beside the port box, judged without opening the device.
struct PortDescription
{
    // "/dev/ttyUSB0 (CP2102 USB to UART Bridge)" from the entry and the system's
    // description; for a port that cannot be used, the reason in a few words instead:
    // "/dev/ttyUSB0 (in use by minicom)". A plain sentence when the name has no entry.
    QString text;
    // The same for a usable port; else the reason in full and what to do about it.
    QString details;
};

// `ownDevice` is the device this program's port has open, or empty.
PortDescription describePort(int number, const QString &portStore,
                             const QList<SerialDeviceInfo> &devices,
                             const QString &ownDevice = QString());

} // namespace rq817
