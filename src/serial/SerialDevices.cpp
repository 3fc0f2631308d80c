#include "SerialDevices.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSerialPortInfo>
#include <QTimer>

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

QList<SerialDeviceInfo> SystemSerialDevices::devices() const
{
    const QHash<QString, QString> stable = stableNamesByDevice();
    QList<SerialDeviceInfo> result;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        const QString location = info.systemLocation();
        result.append({location, stable.value(finalDevicePath(location)), info.description(),
                       info.serialNumber()});
    }
    return result;
}

QStringList SerialDeviceWatch::systemFolders()
{
    return {QStringLiteral("/dev"), QStringLiteral("/dev/serial/by-id")};
}

SerialDeviceWatch::SerialDeviceWatch(const QStringList &folders, QObject *parent)
    : QObject(parent)
    , m_folders(folders)
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    constexpr int SettleMs = 300;
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMs);
    connect(m_settle, &QTimer::timeout, this, &SerialDeviceWatch::changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchExisting();
        m_settle->start();
    });
    watchExisting();
}

void SerialDeviceWatch::watchExisting()
{
    for (const QString &folder : m_folders) {
        if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
    }
}

} // namespace rq817
