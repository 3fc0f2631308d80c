#include "SerialDevices.h"

#include "PolledDeviceList.h"

#include "WindowsErrors.h"

#include <QTimer>
#include <algorithm>

#include <windows.h>

#include <devguid.h>
#include <initguid.h>
#include <setupapi.h>

namespace rq817 {
namespace {

QString registryString(HKEY key, const wchar_t *name)
{
    wchar_t value[256] = {};
    DWORD size = sizeof value - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(value), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return QString::fromWCharArray(value).trimmed();
}

QString deviceProperty(HDEVINFO set, SP_DEVINFO_DATA &device, DWORD property)
{
    wchar_t value[512] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type,
                                           reinterpret_cast<BYTE *>(value),
                                           sizeof value - sizeof(wchar_t), nullptr) ||
        type != REG_SZ)
        return {};
    return QString::fromWCharArray(value).trimmed();
}

// The serial number a USB adapter's instance ID ends with ("USB\VID_10C4&PID_EA60\0001");
// a generated one holds '&' and is no serial number.
QString serialNumberOf(HDEVINFO set, SP_DEVINFO_DATA &device)
{
    wchar_t id[512] = {};
    if (!SetupDiGetDeviceInstanceIdW(set, &device, id, static_cast<DWORD>(std::size(id) - 1),
                                     nullptr))
        return {};
    const QString instance = QString::fromWCharArray(id);
    if (!instance.startsWith(QLatin1String("USB\\"), Qt::CaseInsensitive))
        return {};
    const QString last = instance.section(QLatin1Char('\\'), -1);
    return last.contains(QLatin1Char('&')) ? QString() : last;
}

// Every device of the Ports class that has a COM name: adapters, built-in UARTs,
// modems' ports. The device manager's list, read without opening a port.
void addPortsClass(QList<SerialDeviceInfo> &found)
{
    const HDEVINFO set =
        SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
        const HKEY key =
            SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        const QString port = windows::comPortName(registryString(key, L"PortName"));
        RegCloseKey(key);
        if (port.isEmpty())
            continue;
        // "USB-SERIAL CH340 (COM3)" names the port too; the name alone names the adapter.
        QString name = deviceProperty(set, device, SPDRP_FRIENDLYNAME);
        if (const qsizetype at = name.lastIndexOf(QLatin1String(" (COM"));
            at > 0 && name.endsWith(QLatin1Char(')')))
            name.truncate(at);
        if (name.isEmpty())
            name = deviceProperty(set, device, SPDRP_DEVICEDESC);
        found.append({port, QString(), name, serialNumberOf(set, device),
                      deviceProperty(set, device, SPDRP_MFG)});
    }
    SetupDiDestroyDeviceInfoList(set);
}

// The ports the system's serial drivers announce, for those the device manager does
// not show (virtual ports, and every port under Wine).
void addSerialComm(QList<SerialDeviceInfo> &found)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256] = {};
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        wchar_t value[256] = {};
        DWORD size = sizeof value - sizeof(wchar_t);
        DWORD type = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type,
                          reinterpret_cast<BYTE *>(value), &size) != ERROR_SUCCESS)
            break;
        if (type != REG_SZ)
            continue;
        const QString port = windows::comPortName(QString::fromWCharArray(value).trimmed());
        const bool known = std::any_of(found.cbegin(), found.cend(), [&port](const auto &device) {
            return device.systemLocation == port;
        });
        if (!port.isEmpty() && !known)
            found.append({port, QString(), QString()});
    }
    RegCloseKey(key);
}

QList<SerialDeviceInfo> presentPorts()
{
    QList<SerialDeviceInfo> found;
    addPortsClass(found);
    addSerialComm(found);
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return a.systemLocation.mid(3).toInt() < b.systemLocation.mid(3).toInt();
    });
    return found;
}

QStringList presentNames()
{
    QStringList names;
    for (const SerialDeviceInfo &device : presentPorts())
        names << device.systemLocation + QLatin1Char('\t') + device.description;
    return names;
}

} // namespace

QString systemPortDevice(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

SystemSerialDevices::SystemSerialDevices(DeviceFolders folders)
    : m_folders(std::move(folders))
{
}

QList<SerialDeviceInfo> SystemSerialDevices::devices() const
{
    return presentPorts();
}

struct SerialDeviceWatch::State : PolledDeviceList
{
};

QStringList SerialDeviceWatch::systemFolders()
{
    return {};
}

SerialDeviceWatch::SerialDeviceWatch(const QStringList &, QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{
    // The device list is read again every second: reading it opens no port, and a
    // plugged adapter shows up in the port list before a person looks for it.
    constexpr int PollMs = 1000;
    m_state->start(this, presentNames, PollMs);
}

SerialDeviceWatch::~SerialDeviceWatch() = default;

} // namespace rq817
