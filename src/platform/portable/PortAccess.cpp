#include "PortAccess.h"

#include "SerialDevices.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace rq817 {
namespace {

// Whether Qt lists the device, by its name ("COM3") or its path.
bool listed(const QString &device)
{
    const auto ports = QSerialPortInfo::availablePorts();
    return std::any_of(ports.cbegin(), ports.cend(), [&device](const QSerialPortInfo &port) {
        return port.portName() == device || port.systemLocation() == device;
    });
}

} // namespace

// QSerialPort's lock files are its own affair here: no lock is looked at.
QStringList serialLockFolders()
{
    return {};
}

QString serialLockFilePath(const QString &, const QStringList &)
{
    return {};
}

DevicePathCheck checkDevicePath(const QString &path)
{
    if (listed(path))
        return {DevicePathCheck::Kind::SerialLine, {}};
    const QFileInfo info(path);
    if (!info.exists())
        return {DevicePathCheck::Kind::Absent, {}};
    if (info.isDir() || info.isFile())
        return {DevicePathCheck::Kind::NotASerialLine, {}};
    // A device Qt does not list (a pseudo-terminal): its opening tells.
    return {DevicePathCheck::Kind::SerialLine, {}};
}

std::optional<OpenFailure> examineDevice(const QString &devicePath, const QString &)
{
    return obstacleOf(checkDevicePath(finalDevicePath(devicePath)));
}

OpenFailure examineOpenFailure(const QString &, QSerialPort::SerialPortError error,
                               const QString &systemMessage, int)
{
    OpenFailure failure;
    if (error == QSerialPort::DeviceNotFoundError)
        failure.cause = OpenFailure::Cause::Absent;
    else
        failure.systemMessage = systemMessage;
    return failure;
}

QString reachedDevice(const QString &entered)
{
    const QString canonical = QFileInfo(entered).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A name that is no path ("COM3" on Windows) is the device's own.
    return listed(entered) ? entered : QString();
}

bool deviceWentAway(const QSerialPort &, const QString &devicePath)
{
    return !QFileInfo::exists(devicePath) && !listed(devicePath);
}

} // namespace rq817
