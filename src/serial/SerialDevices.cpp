#include "SerialDevices.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

namespace rq817 {
namespace {

// udev's stable names: /dev/serial/by-id/<name> links to the kernel's device node,
// which may change from one plug-in to the next while the link does not.
QHash<QString, QString> stableNamesByDevice()
{
    QHash<QString, QString> names;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo &link : byId.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        const QString target = link.canonicalFilePath();
        if (!target.isEmpty() && !names.contains(target))
            names.insert(target, link.absoluteFilePath());
    }
    return names;
}

} // namespace

QList<SerialDeviceInfo> SystemSerialDevices::devices() const
{
    const QHash<QString, QString> stable = stableNamesByDevice();
    QList<SerialDeviceInfo> result;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        const QString location = info.systemLocation();
        const QString canonical = QFileInfo(location).canonicalFilePath();
        result.append({location, stable.value(canonical.isEmpty() ? location : canonical),
                       info.description(), info.serialNumber()});
    }
    return result;
}

} // namespace rq817
