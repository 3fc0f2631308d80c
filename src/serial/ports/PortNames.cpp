#include "PortNames.h"

#include "IniFile.h"
#include "PortDiagnosis.h"
#include "PortStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace rq817 {
namespace {

// The device each COMn key gives, as a lookup of COMn finds it: the first entry of
// each key that one finds, COM17 and beyond included; empty where it is empty.
QMap<int, QString> entriesByNumber(const QList<IniEntry> &section)
{
    QMap<int, QString> entries;
    for (const IniEntry &entry : section) {
        // Only a key that the lookup of COMn finds: "COM03" or "COM 3" name nothing.
        const auto n = comNumber(entry.key);
        if (n && !entries.contains(*n))
            entries.insert(*n, entry.value);
    }
    return entries;
}

// The [Ports] section as read under the port store's lock: which devices its
// entries name, and which numbers they take. New entries are collected through it, so
// it stays current, and are written together at the end.
class PortEntries
{
public:
    explicit PortEntries(const QList<IniEntry> &section)
    {
        // A device named under any key no lookup finds is as good as unnamed, and an
        // empty entry leaves its number free. An entry beyond COM16 names its device,
        // which is then never listed.
        const QMap<int, QString> entries = entriesByNumber(section);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.value().isEmpty())
                continue;
            m_taken << it.key();
            name(it.value(), it.key());
        }
    }

    // The lowest COMn number of an entry naming the device, through the path or the
    // device it reaches.
    std::optional<int> numberOf(const QString &path) const
    {
        for (const QString &p : {path, finalDevicePath(path)}) {
            if (const auto found = m_named.constFind(p); found != m_named.cend())
                return *found;
        }
        return std::nullopt;
    }

    std::optional<int> lowestFree() const
    {
        for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
            if (!m_taken.contains(n))
                return n;
        }
        return std::nullopt;
    }

    void add(int number, const QString &path)
    {
        m_added.append({portName(number), path});
        m_taken << number;
        name(path, number);
    }

    const QList<IniEntry> &added() const { return m_added; }

private:
    void name(const QString &path, int number)
    {
        for (const QString &p : {path, finalDevicePath(path)}) {
            const auto known = m_named.constFind(p);
            if (known == m_named.cend() || number < *known)
                m_named.insert(p, number);
        }
    }

    QHash<QString, int> m_named;
    QSet<int> m_taken;
    QList<IniEntry> m_added;
};

} // namespace

QString devicePathForPort(int number, const QString &portStore)
{
    if (QString own = systemPortDevice(number); !own.isEmpty())
        return own;
    return readIniValue(PortsSection, portName(number), portStore);
}

std::optional<QString> portEntry(int number, const QString &portStore)
{
    if (QString own = systemPortDevice(number); !own.isEmpty())
        return own;
    return portEntry(number, readIniFile(portStore));
}

std::optional<QString> portEntry(int number, const IniSnapshot &portStore)
{
    if (QString own = systemPortDevice(number); !own.isEmpty())
        return own;
    const QMap<int, QString> entries = entriesByNumber(portStore.entries(PortsSection));
    if (const auto found = entries.constFind(number); found != entries.cend())
        return *found;
    return std::nullopt;
}

namespace {

// The system's own ports, where it names them; nullopt where the file does.
std::optional<PortDevices> systemPortDevices()
{
    if (systemPortDevice(FirstPortNumber).isEmpty())
        return std::nullopt;
    PortDevices paths;
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
        paths[n] = systemPortDevice(n);
    return paths;
}

PortDevices portDevicesOf(const QList<IniEntry> &section)
{
    const QMap<int, QString> entries = entriesByNumber(section);
    PortDevices paths;
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
        paths[n] = entries.value(n);
    return paths;
}

} // namespace

PortDevices devicePathsForPorts(const QString &portStore)
{
    if (auto own = systemPortDevices())
        return *own;
    return portDevicesOf(iniEntries(PortsSection, portStore));
}

FileOutcome assignNewDevices(const QList<SerialDeviceInfo> &devices, const QString &portStore,
                             PortDevices *named)
{
    // Where the system names the ports itself, the file names none.
    if (auto own = systemPortDevices()) {
        if (named)
            *named = *own;
        return {};
    }
    // The system lists devices in no fixed order; sorting gives the same numbers on
    // every machine that sees the same devices.
    QList<SerialDeviceInfo> sorted = devices;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.systemLocation < b.systemLocation; });

    // The numbers are chosen from the section as it is under the lock, so that two
    // programs starting at once cannot give one number to two devices.
    const auto choose = [&sorted](const QList<IniEntry> &section) {
        PortEntries entries(section);
        for (const SerialDeviceInfo &device : sorted) {
            const QString path =
                device.stableLocation.isEmpty() ? device.systemLocation : device.stableLocation;
            if (entries.numberOf(path) || entries.numberOf(device.systemLocation))
                continue;
            const auto free = entries.lowestFree();
            if (!free)
                break;
            entries.add(*free, path);
        }
        return entries.added();
    };
    IniSnapshot after;
    const FileOutcome outcome = updateIniSection(PortsSection, portStore, choose, MaxIniFileBytes,
                                                 named ? &after : nullptr);
    if (named)
        *named = portDevicesOf(after.entries(PortsSection));
    return outcome;
}

std::optional<int> portNumberForDevice(const QString &devicePath, const QString &portStore,
                                       QString *whyNot)
{
    const auto refuse = [whyNot](const QString &reason) -> std::optional<int> {
        if (whyNot)
            *whyNot = reason;
        return std::nullopt;
    };
    const QString path = QFileInfo(devicePath).absoluteFilePath();
    switch (const DevicePathCheck check = checkDevicePath(path); check.kind) {
    case DevicePathCheck::Kind::SerialLine:
        break;
    case DevicePathCheck::Kind::Absent:
        return refuse(
            QCoreApplication::translate("PortNames", "%1 does not exist.").arg(devicePath));
    case DevicePathCheck::Kind::NotASerialLine:
        return refuse(
            QCoreApplication::translate("PortNames", "%1 is not a serial device.").arg(devicePath));
    case DevicePathCheck::Kind::Unknown:
        return refuse(QCoreApplication::translate("PortNames", "%1 cannot be looked at (%2).")
                          .arg(devicePath, check.systemMessage));
    }

    std::optional<int> number;
    const auto choose = [&path, &number](const QList<IniEntry> &section) {
        PortEntries entries(section);
        if (const auto n = entries.numberOf(path); n && *n <= LastPortNumber) {
            number = n;
        } else if ((number = entries.lowestFree())) {
            entries.add(*number, path);
        }
        return entries.added();
    };
    if (const FileOutcome stored = updateIniSection(PortsSection, portStore, choose); !stored)
        return refuse(QCoreApplication::translate(
                          "PortNames", "%1 cannot be given a name: %2 cannot be written: %3.")
                          .arg(devicePath, portStore, stored.reason()));
    if (!number)
        return refuse(
            QCoreApplication::translate("PortNames",
                                        "%1 cannot be given a name: %2 to %3 are all taken in the "
                                        "[Ports] section of %4. Remove a line no longer needed.")
                .arg(devicePath, portName(FirstPortNumber), portName(LastPortNumber), portStore));
    return *number;
}

PortDescription describePort(int number, const QString &portStore,
                             const QList<SerialDeviceInfo> &devices, const QString &ownDevice)
{
    const QString path = devicePathForPort(number, portStore);
    if (path.isEmpty()) {
        const QString none =
            QCoreApplication::translate("PortNames", "%1 has no device").arg(portName(number));
        return {none, none};
    }
    if (const auto obstacle = examineDevice(path, ownDevice)) {
        return {QStringLiteral("%1 (%2)").arg(path, briefOpenFailure(*obstacle)),
                describeOpenFailure(portName(number), path, *obstacle)};
    }
    const SerialDeviceInfo *device = listedDeviceAt(devices, path);
    if (device && !device->description.isEmpty()) {
        const QString text = QStringLiteral("%1 (%2)").arg(path, device->description);
        return {text, text};
    }
    return {path, path};
}

PortChoice choosePort(const QString &portBoxText, const QString &portStore)
{
    if (portBoxText.startsWith(QLatin1Char('/'))) {
        QString whyNot;
        if (const auto number = portNumberForDevice(portBoxText, portStore, &whyNot))
            return {portName(*number), {}};
        // Looked at again only when refused, to tell a missing device from a full list.
        const auto obstacle =
            obstacleOf(checkDevicePath(QFileInfo(portBoxText).absoluteFilePath()));
        const bool absent = obstacle && portFaultOf(*obstacle).cause == PortFault::Cause::Absent;
        return {{}, whyNot, absent ? PortFault::Cause::Absent : PortFault::Cause::Other};
    }
    if (isStoredComName(portBoxText))
        return {portBoxText, {}};
    return {QStringLiteral("COM1"), {}};
}

} // namespace rq817
