#include "SerialDevices.h"

#include "PolledDeviceList.h"

#include <QSerialPortInfo>
#include <QTimer>

namespace rq817 {
namespace {

QStringList presentLocations()
{
    QStringList locations;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        locations << port.systemLocation();
    // Sorted so that the same ports listed in another order compare equal.
    locations.sort();
    return locations;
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

QList<SerialDeviceInfo> SystemSerialDevices::devices() const
{
    // Qt's list asks the system's device catalogue; no device is opened.
    QList<SerialDeviceInfo> result;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        result.append({port.systemLocation(), QString(), port.description(), port.serialNumber(),
                       port.manufacturer()});
    return result;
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
    // Qt tells of no arrivals; its list is compared now and then instead.
    constexpr int PollMs = 2000;
    m_state->start(this, presentLocations, PollMs);
}

// Defined here, where State is complete, as unique_ptr needs to delete it.
SerialDeviceWatch::~SerialDeviceWatch() = default;

} // namespace rq817
