#pragma once

#include <QList>
#include <QString>

namespace rq817 {

// A serial device as the system reports it.
struct SerialDeviceInfo
{
    QString systemLocation; // /dev/ttyUSB0
    QString stableLocation; // /dev/serial/by-id/usb-..., or empty where the device has none
    QString description;    // "CP2102 USB to UART Bridge Controller", or empty
    QString serialNumber{}; // the adapter's own, where the system reports one
};

// The serial devices present. Start-up asks it which devices to name; tests
// replace it so that they never depend on the machine's real ports.
class SerialDeviceLister
{
public:
    virtual ~SerialDeviceLister() = default;
    virtual QList<SerialDeviceInfo> devices() const = 0;
};

// The devices QSerialPortInfo reports, each with its /dev/serial/by-id name where it has one.
class SystemSerialDevices : public SerialDeviceLister
{
public:
    QList<SerialDeviceInfo> devices() const override;
};

} // namespace rq817
