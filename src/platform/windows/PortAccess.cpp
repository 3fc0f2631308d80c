#include "PortAccess.h"

#include "WindowsErrors.h"

#include <QFileInfo>

#include <windows.h>

namespace rq817 {
namespace {

// Whether the system knows the port, asked of its device names: nothing is opened.
bool portExists(const QString &port)
{
    wchar_t target[1024];
    return QueryDosDeviceW(port.toStdWString().c_str(), target,
                           static_cast<DWORD>(std::size(target))) != 0;
}

} // namespace

// COM ports have no lock files: the system lets one program at a time open a port.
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
    const QString port = windows::comPortName(path);
    if (!port.isEmpty())
        return {portExists(port) ? DevicePathCheck::Kind::SerialLine
                                 : DevicePathCheck::Kind::Absent,
                {}};
    const QFileInfo info(path);
    if (!info.exists())
        return {DevicePathCheck::Kind::Absent, {}};
    return {DevicePathCheck::Kind::NotASerialLine, {}};
}

std::optional<OpenFailure> examineDevice(const QString &devicePath, const QString &)
{
    return obstacleOf(checkDevicePath(devicePath));
}

OpenFailure examineOpenFailure(const QString &, QSerialPort::SerialPortError error,
                               const QString &systemMessage, int)
{
    // An open COM port is the opener's alone: another program's open one is refused
    // as access denied.
    OpenFailure failure;
    if (error == QSerialPort::DeviceNotFoundError)
        failure.cause = OpenFailure::Cause::Absent;
    else if (error == QSerialPort::PermissionError)
        failure.cause = OpenFailure::Cause::Held;
    else
        failure.systemMessage = systemMessage;
    return failure;
}

QString reachedDevice(const QString &entered)
{
    const QString port = windows::comPortName(entered);
    return !port.isEmpty() && portExists(port) ? port : QString();
}

bool deviceWentAway(const QSerialPort &, const QString &devicePath)
{
    const QString port = windows::comPortName(devicePath);
    return port.isEmpty() || !portExists(port);
}

} // namespace rq817
