#include "SerialDevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>

namespace rq817 {
namespace {

// udev's stable names: /dev/serial/by-id/<name> links to the kernel's device node,
// which may change from one plug-in to the next while the link does not.
QHash<QString, QString> stableNamesByDevice(const QString &devFolder)
{
    QHash<QString, QString> names;
    const QDir byId(devFolder + QStringLiteral("/serial/by-id"));
    for (const QFileInfo &link : byId.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        const QString target = link.canonicalFilePath();
        if (!target.isEmpty() && !names.contains(target))
            names.insert(target, link.absoluteFilePath());
    }
    return names;
}

// A sysfs attribute without its line end; empty when there is none. USB strings come
// as UTF-8, some padded with blanks.
QString attribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// A value of the tty's uevent file, one KEY=VALUE a line ("DEVNAME=ttyUSB0").
QString ueventValue(const QString &ttyFolder, QLatin1String key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : attribute(ttyFolder + QStringLiteral("/uevent")).split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

// udev writes the bytes of its *_ENC values that are not plain as \xNN.
QString udevUnescaped(const QByteArray &value)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 3 < value.size() && value[i + 1] == 'x') {
            bool ok = false;
            const int byte = value.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                bytes.append(static_cast<char>(byte));
                i += 3;
                continue;
            }
        }
        bytes.append(value[i]);
    }
    return QString::fromUtf8(bytes).trimmed();
}

// udev's properties of a device node, from its database entry c<major>:<minor>
// ("E:ID_MODEL_FROM_DATABASE=CP210x UART Bridge"); none when udev keeps no entry.
QHash<QByteArray, QByteArray> udevProperties(const QString &udevData, const QString &numbers)
{
    QHash<QByteArray, QByteArray> properties;
    QFile entry(udevData + QStringLiteral("/c") + numbers);
    if (numbers.isEmpty() || !entry.open(QIODevice::ReadOnly))
        return properties;
    for (const QByteArray &line : entry.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith("E:") && equals > 2)
            properties.insert(line.mid(2, equals - 2), line.mid(equals + 1));
    }
    return properties;
}

// The first of the texts that is not empty.
QString firstKnown(std::initializer_list<QString> texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// The USB device a tty belongs to, whose attributes hold the adapter's descriptors:
// the first folder above the tty's device with an idVendor (the USB interface and
// the usb-serial port below it have none). Empty for a device on no USB bus.
QString usbDeviceFolder(const QString &ttyFolder, const QString &sysFolder)
{
    const QString root = QFileInfo(sysFolder).canonicalFilePath() + QLatin1Char('/');
    QString folder = QFileInfo(ttyFolder + QStringLiteral("/device")).canonicalFilePath();
    while (folder.startsWith(root)) {
        if (QFileInfo::exists(folder + QStringLiteral("/idVendor")))
            return folder;
        folder = QFileInfo(folder).path();
    }
    return {};
}

// A UART of the kernel's serial core (ttyS, ttyAMA, ...) reports its type; type 0
// says that no UART answered at the port's address. Other ttys have no type.
bool noUartThere(const QString &ttyFolder)
{
    const QString type = ttyFolder + QStringLiteral("/type");
    return QFileInfo::exists(type) && attribute(type).toInt() == 0;
}

} // namespace

// Device names are paths here; the port store maps COMn to them.
QString systemPortDevice(int)
{
    return {};
}

SystemSerialDevices::SystemSerialDevices(DeviceFolders folders)
    : m_folders(std::move(folders))
{
}

// Everything comes from sysfs attributes and udev's files, which the kernel and udev
// answer without touching the device.
QList<SerialDeviceInfo> SystemSerialDevices::devices() const
{
    const QHash<QString, QString> stable = stableNamesByDevice(m_folders.dev);
    const QDir ttys(m_folders.sys + QStringLiteral("/class/tty"));
    QList<SerialDeviceInfo> result;
    for (const QString &name :
         ttys.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = ttys.filePath(name);
        // Consoles, virtual terminals and pseudo-terminals belong to no device.
        if (!QFileInfo::exists(folder + QStringLiteral("/device")) || noUartThere(folder))
            continue;
        // sysfs writes a '/' in a device's name as '!'; uevent has the name itself.
        const QString node =
            firstKnown({ueventValue(folder, QLatin1String("DEVNAME")),
                        QString(name).replace(QLatin1Char('!'), QLatin1Char('/'))});
        const QString usb = usbDeviceFolder(folder, m_folders.sys);
        auto usbString = [&usb](const char *file) {
            return usb.isEmpty() ? QString()
                                 : attribute(usb + QLatin1Char('/') + QLatin1String(file));
        };
        const auto udev =
            udevProperties(m_folders.udevData, attribute(folder + QStringLiteral("/dev")));
        auto property = [&udev](const char *key) {
            return QString::fromUtf8(udev.value(key));
        };

        SerialDeviceInfo device;
        device.systemLocation = m_folders.dev + QLatin1Char('/') + node;
        device.stableLocation = stable.value(finalDevicePath(device.systemLocation));
        device.description = firstKnown({usbString("product"), property("ID_MODEL_FROM_DATABASE"),
                                         udevUnescaped(udev.value("ID_MODEL_ENC"))});
        device.serialNumber = firstKnown({usbString("serial"), property("ID_SERIAL_SHORT")});
        device.manufacturer =
            firstKnown({usbString("manufacturer"), property("ID_VENDOR_FROM_DATABASE"),
                        udevUnescaped(udev.value("ID_VENDOR_ENC"))});
        result.append(device);
    }
    return result;
}

QStringList SerialDeviceWatch::systemFolders()
{
    return {QStringLiteral("/dev"), QStringLiteral("/dev/serial/by-id")};
}

struct SerialDeviceWatch::State
{
    QStringList folders;
    QFileSystemWatcher watcher;
    QTimer settle;

    void watchExisting()
    {
        for (const QString &folder : folders) {
            if (!watcher.directories().contains(folder) && QFileInfo(folder).isDir())
                watcher.addPath(folder);
        }
    }
};

SerialDeviceWatch::SerialDeviceWatch(const QStringList &folders, QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{
    m_state->folders = folders;
    constexpr int SettleMs = 300;
    m_state->settle.setSingleShot(true);
    m_state->settle.setInterval(SettleMs);
    connect(&m_state->settle, &QTimer::timeout, this, &SerialDeviceWatch::changed);
    connect(&m_state->watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        m_state->watchExisting();
        m_state->settle.start();
    });
    m_state->watchExisting();
}

SerialDeviceWatch::~SerialDeviceWatch() = default;

} // namespace rq817
