#include "SerialDevices.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rq817 {

QString adapterName(const SerialDeviceInfo &device)
{
    if (device.serialNumber.isEmpty())
        return device.description;
    if (device.description.isEmpty())
        return QCoreApplication::translate("SerialDevices", "serial number %1")
            .arg(device.serialNumber);
    return QStringLiteral("%1 (%2)").arg(device.description, device.serialNumber);
}

QString finalDevicePath(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

const SerialDeviceInfo *listedDeviceAt(const QList<SerialDeviceInfo> &devices, const QString &path)
{
    const QString target = finalDevicePath(path);
    for (const SerialDeviceInfo &device : devices) {
        if (finalDevicePath(device.systemLocation) == target)
            return &device;
    }
    return nullptr;
}

} // namespace rq817
