#include "PortDiagnosis.h"

#include "PortNames.h"

#include <QCoreApplication>

namespace rq817 {

QString describeOpenFailure(const QString &portName, const QString &devicePath,
                            const OpenFailure &failure)
{
    switch (failure.cause) {
    case OpenFailure::Cause::Absent:
        // Where the system names the ports, the port store has nothing to correct.
        if (!systemPortDevice(FirstPortNumber).isEmpty())
            return QCoreApplication::translate(
                       "PortDiagnosis",
                       "%1 does not exist. Plug the adapter in, or choose another port.")
                .arg(devicePath);
        return QCoreApplication::translate(
                   "PortDiagnosis", "%1 does not exist. Plug the adapter in, or correct the line "
                                    "%2= in the [Ports] section of RUDEdar.ini.")
            .arg(devicePath, portName);
    case OpenFailure::Cause::NotADevice:
        return QCoreApplication::translate(
                   "PortDiagnosis",
                   "%1 is not a serial device. Correct the line %2= in the [Ports] "
                   "section of RUDEdar.ini.")
            .arg(devicePath, portName);
    case OpenFailure::Cause::Permissions: {
        const QString group = failure.group.isEmpty() ? QStringLiteral("dialout") : failure.group;
        return QCoreApplication::translate(
                   "PortDiagnosis",
                   "%1 may not be used by this user: it belongs to the group %2. Add "
                   "the user to that group (sudo usermod -aG %2 $USER) and log in again.")
            .arg(devicePath, group);
    }
    case OpenFailure::Cause::Held: {
        QString holder = QCoreApplication::translate("PortDiagnosis", "another program");
        if (failure.holderPid > 0 && !failure.holderName.isEmpty())
            holder += QCoreApplication::translate("PortDiagnosis", ", %1 (process %2)")
                          .arg(failure.holderName)
                          .arg(failure.holderPid);
        else if (failure.holderPid > 0)
            holder += QCoreApplication::translate("PortDiagnosis", " (process %1)")
                          .arg(failure.holderPid);
        return QCoreApplication::translate("PortDiagnosis",
                                           "%1 is in use by %2. Close it and try again.")
            .arg(devicePath, holder);
    }
    case OpenFailure::Cause::NoLockFolder:
        return QCoreApplication::translate(
                   "PortDiagnosis",
                   "%1 cannot be locked: none of the folders for lock files (%2) can "
                   "be written.")
            .arg(devicePath, serialLockFolders().join(QLatin1String(", ")));
    case OpenFailure::Cause::Other:
        break;
    }
    const QString reason = failure.systemMessage.isEmpty()
                               ? QCoreApplication::translate("PortDiagnosis", "unknown error")
                               : failure.systemMessage;
    return QCoreApplication::translate("PortDiagnosis", "%1 could not be opened (%2).")
        .arg(devicePath, reason);
}

PortFault portFaultOf(const OpenFailure &failure)
{
    switch (failure.cause) {
    case OpenFailure::Cause::Absent:
    case OpenFailure::Cause::NotADevice:
        return {PortFault::Cause::Absent};
    case OpenFailure::Cause::Permissions:
        return {PortFault::Cause::Permission};
    case OpenFailure::Cause::Held:
        return {PortFault::Cause::Held, failure.holderName, failure.holderPid};
    case OpenFailure::Cause::NoLockFolder:
    case OpenFailure::Cause::Other:
        break;
    }
    return {PortFault::Cause::Other, {}, 0, failure.systemMessage};
}

QString briefOpenFailure(const OpenFailure &failure)
{
    switch (failure.cause) {
    case OpenFailure::Cause::Absent:
        return QCoreApplication::translate("PortDiagnosis", "not present");
    case OpenFailure::Cause::NotADevice:
        return QCoreApplication::translate("PortDiagnosis", "not a serial device");
    case OpenFailure::Cause::Permissions:
        return QCoreApplication::translate("PortDiagnosis", "no permission");
    case OpenFailure::Cause::Held:
        if (!failure.holderName.isEmpty())
            return QCoreApplication::translate("PortDiagnosis", "in use by %1")
                .arg(failure.holderName);
        if (failure.holderPid > 0)
            return QCoreApplication::translate("PortDiagnosis", "in use by process %1")
                .arg(failure.holderPid);
        return QCoreApplication::translate("PortDiagnosis", "in use");
    case OpenFailure::Cause::NoLockFolder:
        return QCoreApplication::translate("PortDiagnosis", "cannot be locked");
    case OpenFailure::Cause::Other:
        break;
    }
    return failure.systemMessage.isEmpty()
               ? QCoreApplication::translate("PortDiagnosis", "cannot be opened")
               : failure.systemMessage;
}

QList<NamedPortState> examineNamedPorts(const QString &portStore)
{
    return examineNamedPorts(devicePathsForPorts(portStore));
}

QList<NamedPortState> examineNamedPorts(const PortDevices &paths,
                                        const QList<SerialDeviceInfo> &devices)
{
    QList<NamedPortState> ports;
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
        if (paths[n].isEmpty())
            continue;
        const SerialDeviceInfo *device = listedDeviceAt(devices, paths[n]);
        ports.append({n, paths[n], examineDevice(paths[n]), portName(n),
                      device ? adapterName(*device) : QString()});
    }
    return ports;
}

QString obstacleReason(const NamedPortState &port)
{
    if (port.usable() || port.absent())
        return {};
    const QString name = portName(port.number);
    return QStringLiteral("%1: %2").arg(name,
                                        describeOpenFailure(name, port.devicePath, *port.obstacle));
}

} // namespace rq817
