#pragma once

#include "ComName.h"
#include "PortAccess.h"
#include "PortFault.h"
#include "SerialDevices.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// Why a serial device cannot be used, or would not open, in plain words, from what
// the platform layer found (PortAccess.h).
namespace rq817 {

// The failure in plain words naming the device and the fix. It reads on its own and
// after "COM3 cannot be opened: ".
QString describeOpenFailure(const QString &portName, const QString &devicePath,
                            const OpenFailure &failure);

// The failure as a front end acts on it: a path that reaches no serial line counts
// as absent, a missing lock folder as other.
PortFault portFaultOf(const OpenFailure &failure);

// The failure in a few words for beside the device's path: "in use by minicom".
QString briefOpenFailure(const OpenFailure &failure);

// A port from COM1 to COM16 that the port store names, and what stands in the way
// of using its device; nullopt when nothing does.
struct NamedPortState
{
    int number;
    QString devicePath;
    std::optional<OpenFailure> obstacle;
    QString name;    // "COM3"
    QString adapter; // the adapter's name where the system lists the device, else ""

    bool usable() const { return !obstacle; }
    // Unplugged for now: no obstacle worth saying.
    bool absent() const { return obstacle && obstacle->cause == OpenFailure::Cause::Absent; }
};

// Every port the port store names, in order, each device examined without being
// opened. For while this program has no port open: every live lock is another's.
QList<NamedPortState> examineNamedPorts(const QString &portStore);
// The same for the devices one reading of the file gave (devicePathsForPorts()), each
// with its adapter's name from the system's list.
QList<NamedPortState> examineNamedPorts(const std::array<QString, LastPortNumber + 1> &named,
                                        const QList<SerialDeviceInfo> &devices = {});

// Why a named port cannot be used, as "COM2: " and the whole reason with its fix;
// "" when it can be used or its device is only absent (unplugged).
QString obstacleReason(const NamedPortState &port);

} // namespace rq817
