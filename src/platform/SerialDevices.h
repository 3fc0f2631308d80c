#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace rq817 {

// A serial device as the system reports it.
struct SerialDeviceInfo
{
    QString systemLocation; // /dev/ttyUSB0
    QString stableLocation; // /dev/serial/by-id/usb-..., or empty where the device has none
    QString description;    // "CP2102 USB to UART Bridge Controller", or empty
    QString serialNumber{}; // the adapter's own, where the system reports one
    QString manufacturer{}; // "Silicon Labs", or empty
};

// The adapter as a person knows it: its product name and, in brackets, its serial
// number, as far as the system reports them ("CP2102 USB to UART Bridge Controller
// (0001)"); empty when it reports neither.
QString adapterName(const SerialDeviceInfo &device);

// The device a path finally reaches through any links, so that a by-id name and its
// target compare equal; the path itself when it reaches nothing.
QString finalDevicePath(const QString &path);

// The device in the list that a path reaches, through a link or not; nullptr when
// the list has none.
const SerialDeviceInfo *listedDeviceAt(const QList<SerialDeviceInfo> &devices, const QString &path);

// The device port COMn is where the system itself names its ports so (Windows:
// "COM3", the system's own COM3); empty where the [Ports] section of the settings
// file says which device each name stands for.
QString systemPortDevice(int number);

// The serial devices present. Start-up asks it which devices to name; tests
// replace it so that they never depend on the machine's real ports.
class SerialDeviceLister
{
public:
    virtual ~SerialDeviceLister() = default;
    virtual QList<SerialDeviceInfo> devices() const = 0;
};

// Where Linux shows its devices. A test points them at a tree of its own; the
// portable catalogue asks Qt and has no use for them.
struct DeviceFolders
{
    QString sys = QStringLiteral("/sys");                // sysfs
    QString dev = QStringLiteral("/dev");                // device nodes, udev's stable names
    QString udevData = QStringLiteral("/run/udev/data"); // udev's database
};

// The serial devices present, each with its stable name and its adapter's product
// name, serial number and manufacturer where the system tells them. No device is
// opened to find them: opening raises DTR and RTS.
//
// On Linux they come from sysfs and udev, each with its /dev/serial/by-id name. So a
// built-in UART counts only when the kernel found one at its address; it keeps a
// ttyS device for every address it may probe (ttyS0 to ttyS31 on many PCs) and
// reports the UART type 0 where none answered. The portable catalogue is
// QSerialPortInfo's list.
class SystemSerialDevices : public SerialDeviceLister
{
public:
    explicit SystemSerialDevices(DeviceFolders folders = {});
    QList<SerialDeviceInfo> devices() const override;

private:
    DeviceFolders m_folders;
};

// Tells when serial devices may have come or gone, without opening any. A burst of
// changes (an adapter's node, its links, its permissions) is told once, after it
// settles.
//
// On Linux udev makes and removes their nodes in /dev and their stable names in
// /dev/serial/by-id, and those folders are watched; a folder that appears later (the
// first adapter makes /dev/serial/by-id) is taken up at the next change of its
// parent. With no folders nothing is watched. The portable watch compares
// QSerialPortInfo's list every two seconds and watches no folders.
class SerialDeviceWatch : public QObject
{
    Q_OBJECT
public:
    static QStringList systemFolders();
    explicit SerialDeviceWatch(const QStringList &folders = systemFolders(),
                               QObject *parent = nullptr);
    ~SerialDeviceWatch() override;

Q_SIGNALS:
    void changed();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace rq817
