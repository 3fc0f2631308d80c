#include "PortNames.h"

#include "IniFile.h"
#include "PortDiagnosis.h"
#include "SettingsFile.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace rq817 {
namespace {

// The device a path finally reaches, so that a by-id link and its target compare equal.
QString canonical(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

} // namespace

QString portName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

std::optional<int> portNumberFromName(const QString &name)
{
    bool ok = false;
    const int number = name.mid(3).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

QString devicePathForPort(int number, const QString &settingsFile)
{
    return ReadINI(PortsSection, portName(number), settingsFile);
}

void assignNewDevices(const QList<SerialDeviceInfo> &devices, const QString &settingsFile)
{
    // Every entry counts as naming its device, also one beyond COM16 that is never listed.
    QSet<QString> named;
    QSet<int> taken;
    for (const QString &key : iniKeys(PortsSection, settingsFile)) {
        const QString path = ReadINI(PortsSection, key, settingsFile);
        if (path.isEmpty())
            continue;
        named << path << canonical(path);
        if (const auto n = portNumberFromName(key);
            n && key.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            taken << *n;
    }

    // The system lists devices in no fixed order; sorting gives the same numbers on
    // every machine that sees the same devices.
    QList<SerialDeviceInfo> sorted = devices;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.systemLocation < b.systemLocation; });

    int next = FirstPortNumber;
    for (const SerialDeviceInfo &device : sorted) {
        const QString path =
            device.stableLocation.isEmpty() ? device.systemLocation : device.stableLocation;
        if (named.contains(path) || named.contains(canonical(device.systemLocation)))
            continue;
        while (next <= LastPortNumber && taken.contains(next))
            ++next;
        if (next > LastPortNumber)
            return;
        if (WriteINI(PortsSection, portName(next), path, settingsFile)) {
            taken << next;
            named << path << canonical(path);
        }
    }
}

PortDescription describePort(int number, const QString &settingsFile,
                             const QList<SerialDeviceInfo> &devices, const QString &ownDevice)
{
    const QString path = devicePathForPort(number, settingsFile);
    if (path.isEmpty()) {
        const QString none = QStringLiteral("%1 has no device").arg(portName(number));
        return {none, none};
    }
    if (const auto obstacle = examineDevice(path, ownDevice)) {
        return {QStringLiteral("%1 (%2)").arg(path, briefOpenFailure(*obstacle)),
                describeOpenFailure(portName(number), path, *obstacle)};
    }
    const QString target = canonical(path);
    for (const SerialDeviceInfo &device : devices) {
        if (canonical(device.systemLocation) == target && !device.description.isEmpty()) {
            const QString text = QStringLiteral("%1 (%2)").arg(path, device.description);
            return {text, text};
        }
    }
    return {path, path};
}

} // namespace rq817
