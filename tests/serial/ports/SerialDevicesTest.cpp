// The serial devices as the kernel and udev report them, read from a device tree
// made in a temporary folder as Linux lays it out: the tty class's links into the
// device tree, a USB adapter's descriptors two folders above its tty, udev's
// database and stable names. No real device is looked at.
#include "SerialDevices.h"
#include "OpenWatch.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>
#include <vector>

using namespace rq817;

namespace {

class FakeSystem
{
public:
    QString root() const { return m_dir.path(); }
    DeviceFolders folders() const
    {
        return {root() + QStringLiteral("/sys"), root() + QStringLiteral("/dev"),
                root() + QStringLiteral("/run/udev/data")};
    }
    QString node(const QString &name) const { return root() + QStringLiteral("/dev/") + name; }

    void file(const QString &path, const QByteArray &content)
    {
        const QString full = root() + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile out(full);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << full.toStdString();
        out.write(content);
    }
    void link(const QString &path, const QString &target)
    {
        const QString full = root() + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(full).path());
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(full)), 0)
            << full.toStdString();
    }

    // A tty of the kernel below `device` in the device tree, its class link, its node
    // in /dev, and, for hardware, its link to the device. `attributes` are files of
    // the tty's own folder ("type").
    void tty(const QString &device, const QString &name, const QByteArray &numbers, bool hardware,
             const QList<std::pair<QString, QByteArray>> &attributes = {})
    {
        const QString folder = QStringLiteral("sys/devices/%1/tty/%2").arg(device, name);
        file(folder + QStringLiteral("/dev"), numbers + '\n');
        const QList<QByteArray> majorMinor = numbers.split(':');
        file(folder + QStringLiteral("/uevent"), "MAJOR=" + majorMinor[0] +
                                                     "\nMINOR=" + majorMinor[1] +
                                                     "\nDEVNAME=" + name.toLatin1() + '\n');
        for (const auto &[attribute, value] : attributes)
            file(folder + QLatin1Char('/') + attribute, value);
        if (hardware)
            link(folder + QStringLiteral("/device"), QStringLiteral("../.."));
        link(QStringLiteral("sys/class/tty/") + name,
             QStringLiteral("../../devices/%1/tty/%2").arg(device, name));
        file(QStringLiteral("dev/") + name, {});
    }

    // A USB device with the descriptors that it has, in sysfs's attribute files.
    void usbDevice(const QString &folder, const QList<std::pair<QString, QByteArray>> &strings)
    {
        file(QStringLiteral("sys/devices/%1/idVendor").arg(folder), "10c4\n");
        file(QStringLiteral("sys/devices/%1/idProduct").arg(folder), "ea60\n");
        for (const auto &[attribute, value] : strings)
            file(QStringLiteral("sys/devices/%1/%2").arg(folder, attribute), value + '\n');
    }

private:
    QTemporaryDir m_dir;
};

// One line a device, its fields apart by " | ", the temporary folder as <root>.
QString described(const QList<SerialDeviceInfo> &devices, const QString &root)
{
    QStringList lines;
    for (const SerialDeviceInfo &d : devices)
        lines << QStringList{d.systemLocation, d.stableLocation, d.description, d.serialNumber,
                             d.manufacturer}
                     .join(QStringLiteral(" | "))
                     .replace(root, QStringLiteral("<root>"));
    return lines.join(QLatin1Char('\n'));
}

// A PC with two USB adapters, an Arduino, two of the 8250 addresses the kernel
// probes (a UART at one of them) and a virtual console.
class SystemDevices : public ::testing::Test
{
protected:
    FakeSystem system;

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(system.root()).isDir());
        const QString usb = QStringLiteral("pci0000:00/0000:00:14.0/usb1");
        // A CP2102: product, maker and serial number in its descriptors.
        system.usbDevice(usb + QStringLiteral("/1-2"),
                         {{"product", "CP2102 USB to UART Bridge Controller"},
                          {"manufacturer", "Silicon Labs"},
                          {"serial", "0001"}});
        system.tty(usb + QStringLiteral("/1-2/1-2:1.0/ttyUSB0"), QStringLiteral("ttyUSB0"), "188:0",
                   true);
        system.link(QStringLiteral("dev/serial/by-id/"
                                   "usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-"
                                   "if00-port0"),
                    QStringLiteral("../../ttyUSB0"));
        // A cheap adapter with no strings of its own: udev's database knows its name.
        system.usbDevice(usb + QStringLiteral("/1-4"), {});
        system.tty(usb + QStringLiteral("/1-4/1-4:1.0/ttyUSB1"), QStringLiteral("ttyUSB1"), "188:1",
                   true);
        system.file(QStringLiteral("run/udev/data/c188:1"),
                    "S:serial/by-path/pci-0000:00:14.0-usb-0:4:1.0-port0\n"
                    "I:1234\n"
                    "E:ID_MODEL=USB_Serial\n"
                    "E:ID_MODEL_ENC=USB\\x20Serial\\x20\\xc2\\xb5C\n"
                    "E:ID_SERIAL_SHORT=A5B6\n"
                    "E:ID_VENDOR_ENC=QinHeng\\x20Electronics\n"
                    "G:systemd\n");
        // An Arduino's ttyACM hangs from the USB interface itself.
        system.usbDevice(usb + QStringLiteral("/1-3"),
                         {{"product", "Arduino Uno"}, {"serial", "85736323838351F0B1C1"}});
        system.tty(usb + QStringLiteral("/1-3/1-3:1.0"), QStringLiteral("ttyACM0"), "166:0", true);
        // The 8250 ports: ttyS0's address has no UART, ttyS1's a 16550A.
        const QString platform = QStringLiteral("platform/serial8250/serial8250:0");
        system.tty(platform + QStringLiteral("/serial8250:0.0"), QStringLiteral("ttyS0"), "4:64",
                   true, {{"type", "0\n"}});
        system.tty(platform + QStringLiteral("/serial8250:0.1"), QStringLiteral("ttyS1"), "4:65",
                   true, {{"type", "4\n"}});
        system.file(QStringLiteral("run/udev/data/c4:65"),
                    "E:ID_MODEL_FROM_DATABASE=Sunrise Point-LP Serial IO UART Controller\n");
        // A virtual console belongs to no device.
        system.tty(QStringLiteral("virtual"), QStringLiteral("tty1"), "4:1", false);
    }
};

TEST_F(SystemDevices, EverySerialDeviceWithWhatTheSystemKnowsOfItsAdapter)
{
    const QList<SerialDeviceInfo> devices = SystemSerialDevices(system.folders()).devices();
    EXPECT_EQ(
        described(devices, system.root()),
        QStringList({
                        "<root>/dev/ttyACM0 |  | Arduino Uno | 85736323838351F0B1C1 | ",
                        "<root>/dev/ttyS1 |  | Sunrise Point-LP Serial IO UART Controller |  | ",
                        "<root>/dev/ttyUSB0 | <root>/dev/serial/by-id/"
                        "usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0 | "
                        "CP2102 USB to UART Bridge Controller | 0001 | Silicon Labs",
                        QStringLiteral("<root>/dev/ttyUSB1 |  | USB Serial µC | A5B6 | "
                                       "QinHeng Electronics"),
                    })
            .join(QLatin1Char('\n')));
}

// Opening an 8250 port raises DTR and RTS on whatever hangs on a PC's serial
// connector; listing looks only at sysfs.
TEST_F(SystemDevices, ListingOpensNoDevice)
{
    std::vector<std::unique_ptr<test::OpenWatch>> watches;
    for (const char *node : {"ttyS0", "ttyS1", "ttyUSB0", "ttyUSB1", "ttyACM0", "tty1"}) {
        watches.push_back(std::make_unique<test::OpenWatch>(system.node(node)));
        ASSERT_TRUE(watches.back()->watching()) << node;
    }
    EXPECT_EQ(SystemSerialDevices(system.folders()).devices().size(), 4);
    for (const auto &watch : watches)
        EXPECT_EQ(watch->opens(), 0);
}

TEST_F(SystemDevices, WithoutUdevSysfsAloneNamesTheAdapters)
{
    DeviceFolders folders = system.folders();
    folders.udevData = system.root() + QStringLiteral("/no-udev");
    QFile::remove(system.root() + QStringLiteral("/dev/serial/by-id/"
                                                 "usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_"
                                                 "Controller_0001-if00-port0"));
    EXPECT_EQ(
        described(SystemSerialDevices(folders).devices(), system.root()),
        QStringList({
                        "<root>/dev/ttyACM0 |  | Arduino Uno | 85736323838351F0B1C1 | ",
                        "<root>/dev/ttyS1 |  |  |  | ",
                        "<root>/dev/ttyUSB0 |  | CP2102 USB to UART Bridge Controller | 0001 | "
                        "Silicon Labs",
                        "<root>/dev/ttyUSB1 |  |  |  | ",
                    })
            .join(QLatin1Char('\n')));
}

TEST(SystemDevicesMissing, ASystemWithoutSysfsHasNoDevices)
{
    const QTemporaryDir empty;
    const QString none = empty.path() + QStringLiteral("/none");
    EXPECT_TRUE(SystemSerialDevices({none, none, none}).devices().isEmpty());
}

TEST(AdapterName, ProductAndSerialNumberAsFarAsKnown)
{
    const struct
    {
        const char *description, *serial, *name;
    } cases[] = {
        {"CP2102 USB to UART", "0001", "CP2102 USB to UART (0001)"},
        {"FT232R USB UART", "", "FT232R USB UART"},
        {"", "A5B6", "serial number A5B6"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SerialDeviceInfo device{QStringLiteral("/dev/ttyUSB0"),
                                {},
                                QString::fromUtf8(c.description),
                                QString::fromUtf8(c.serial)};
        EXPECT_EQ(adapterName(device), QString::fromUtf8(c.name)) << c.name;
    }
}

} // namespace
