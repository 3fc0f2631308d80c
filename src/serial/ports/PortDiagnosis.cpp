#include "PortDiagnosis.h"

#include "PortNames.h"

namespace rq817 {

QString describeOpenFailure(const QString &portName, const QString &devicePath,
                            const OpenFailure &failure)
{
    switch (failure.cause) {
    case OpenFailure::Cause::Absent:
        return QStringLiteral("%1 does not exist. Plug the adapter in, or correct the line "
                              "%2= in the [Ports] section of the settings file.")
            .arg(devicePath, portName);
    case OpenFailure::Cause::NotADevice:
        return QStringLiteral("%1 is not a serial device. Correct the line %2= in the [Ports] "
                              "section of the settings file.")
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
        return QStringLiteral("not present");
    case OpenFailure::Cause::NotADevice:
        return QStringLiteral("not a serial device");
    case OpenFailure::Cause::Permissions:
        return QStringLiteral("no permission");
    case OpenFailure::Cause::Held:
        if (!failure.holderName.isEmpty())
            return QStringLiteral("in use by %1").arg(failure.holderName);
        if (failure.holderPid > 0)
            return QStringLiteral("in use by process %1").arg(failure.holderPid);
        return QStringLiteral("in use");
    case OpenFailure::Cause::NoLockFolder:
        return QStringLiteral("cannot be locked");
    case OpenFailure::Cause::Other:
        break;
    }
    return failure.systemMessage.isEmpty() ? QStringLiteral("cannot be opened")
                                           : failure.systemMessage;
}

QList<NamedPortState> examineNamedPorts(const QString &settingsFile)
{
    QList<NamedPortState> ports;
    const auto paths = devicePathsForPorts(settingsFile);
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
        if (!paths[n].isEmpty())
            ports.append({n, paths[n], examineDevice(paths[n])});
    }
    return ports;
}

QString obstacleReason(const NamedPortState &port)
{
    if (!port.obstacle || port.obstacle->cause == OpenFailure::Cause::Absent)
        return {};
    const QString name = portName(port.number);
    return QStringLiteral("%1: %2").arg(name,
                                        describeOpenFailure(name, port.devicePath, *port.obstacle));
}

} // namespace rq817
