#include "PortNames.h"
#include "DeviceNodes.h"
#include "FakeTracker.h"
#include "FileReplacements.h"
#include "IniFile.h"
#include "IniFileLock.h"
#include "OpenWatch.h"
#include "PortStore.h"
#include "TempSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

class AssignNewDevices : public ::testing::Test
{
protected:
    test::TempSettings settings;
    QString file = settings.folder() + QStringLiteral("/RUDEdar.ini");

    QString entry(int n) const { return devicePathForPort(n, file); }
};

// Start-up names new devices and then offers the ports: from one reading of the file
// when nothing is new, and without reading it again afterwards.
TEST_F(AssignNewDevices, HandsBackTheNamedDevicesFromTheReadingTheyWereChosenFrom)
{
    ASSERT_TRUE(writeIniEntries("Ports", {{"COM1", "/dev/ttyS0"}, {"COM3", ""}}, file));
    PortDevices named;
    {
        test::OpenWatch watch(file);
        ASSERT_TRUE(watch.watching());
        ASSERT_TRUE(assignNewDevices({{"/dev/ttyS0", "", ""}}, file, &named));
        EXPECT_EQ(watch.opens(), 1);
    }
    EXPECT_EQ(named, devicePathsForPorts(file));
    EXPECT_EQ(named[1], QStringLiteral("/dev/ttyS0"));

    ASSERT_TRUE(assignNewDevices({{"/dev/ttyUSB0", "", ""}}, file, &named));
    EXPECT_EQ(named, devicePathsForPorts(file));
    EXPECT_EQ(named[2], QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(AssignNewDevices, NewDevicesTakeTheLowestFreeNumbersUnderTheirStableNames)
{
    writeIniValue("Ports", "COM1", "/dev/ttyS0", file);
    assignNewDevices({{"/dev/ttyUSB1", "", "second"},
                      {"/dev/ttyUSB0", "/dev/serial/by-id/usb-Prolific-if00", "first"},
                      {"/dev/ttyS0", "", "built-in"}},
                     file);
    EXPECT_EQ(entry(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(entry(2), QStringLiteral("/dev/serial/by-id/usb-Prolific-if00"));
    EXPECT_EQ(entry(3), QStringLiteral("/dev/ttyUSB1"));
}

TEST_F(AssignNewDevices, ADeviceAlreadyNamedKeepsItsNameEvenBeyondSixteen)
{
    writeIniValue("Ports", "COM17", "/dev/ttyUSB0", file);
    writeIniValue("Ports", "COM2", "/dev/serial/by-id/usb-FTDI-if00", file);
    assignNewDevices(
        {{"/dev/ttyUSB0", "", ""}, {"/dev/ttyUSB5", "/dev/serial/by-id/usb-FTDI-if00", ""}}, file);
    EXPECT_EQ(iniKeys("Ports", file), QStringList({"COM17", "COM2"}));
}

// All new names in one replacement of the file, chosen from the entries as they are
// when it is replaced: two programs starting at once cannot give one number to two
// devices.
TEST_F(AssignNewDevices, NamesSeveralNewDevicesInOneWrite)
{
    writeIniValue("Ports", "COM2", "/dev/ttyS0", file);
    test::FileReplacements replacements(file);
    ASSERT_TRUE(assignNewDevices(
        {{"/dev/ttyUSB0", "", ""}, {"/dev/ttyUSB1", "", ""}, {"/dev/ttyS0", "", ""}}, file));
    EXPECT_EQ(replacements.count(), 1);
    EXPECT_EQ(iniKeys("Ports", file), QStringList({"COM2", "COM1", "COM3"}));
    ASSERT_TRUE(assignNewDevices({{"/dev/ttyUSB0", "", ""}}, file));
    EXPECT_EQ(replacements.count(), 1) << "nothing new, nothing written";
}

// Only keys that a lookup of COMn finds name a device or take its number: a device
// entered under another spelling gets a name it can be reached by.
TEST_F(AssignNewDevices, KeysNoLookupFindsNeitherNameNorTakeANumber)
{
    const struct
    {
        const char *key;
        const char *taken; // the name the device ends up under
    } cases[] = {
        {"COM03", "COM3"}, {"COM 3", "COM3"}, {"COM+3", "COM3"}, {"com3", "com3"}, {"Com3", "Com3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        QFile::remove(file);
        writeIniValue("Ports", "COM1", "/dev/ttyS0", file);
        writeIniValue("Ports", "COM2", "/dev/ttyS1", file);
        writeIniValue("Ports", c.key, "/dev/ttyUSB0", file);
        assignNewDevices({{"/dev/ttyUSB0", "", ""}}, file);
        EXPECT_EQ(entry(3), QStringLiteral("/dev/ttyUSB0"));
        EXPECT_TRUE(iniKeys("Ports", file).contains(QLatin1String(c.taken)));
    }
}

// One reading of the file, not one per entry: thousands of entries stay quick.
TEST_F(AssignNewDevices, ManyEntriesAreReadOnce)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Ports]\n");
    for (int i = 0; i < 16000; ++i)
        f.write(QStringLiteral("X%1=/dev/none%1\n").arg(i).toUtf8());
    f.close();
    assignNewDevices({{"/dev/ttyUSB0", "", ""}}, file);
    EXPECT_EQ(entry(1), QStringLiteral("/dev/ttyUSB0"));
}

// Start-up reads every port's device at once; it must find what each lookup finds.
TEST_F(AssignNewDevices, AllPortsAtOnceAgreeWithEachLookup)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Ports]\nCOM3=/dev/a\ncom4=/dev/b\nCOM03=/dev/c\nCOM5=\nCOM5=/dev/d\n"
            "COM17=/dev/e\nCOM3=/dev/f\n");
    f.close();
    const auto paths = devicePathsForPorts(file);
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
        EXPECT_EQ(paths[n], devicePathForPort(n, file)) << n;
    EXPECT_EQ(paths[3], QStringLiteral("/dev/a"));
    EXPECT_EQ(paths[4], QStringLiteral("/dev/b"));
}

TEST_F(AssignNewDevices, ALinkAndItsTargetAreOneDevice)
{
    const QString target = settings.folder() + QStringLiteral("/ttyFAKE0");
    const QString link = settings.folder() + QStringLiteral("/by-id-link");
    QFile(target).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(target, link));
    writeIniValue("Ports", "COM5", link, file);
    assignNewDevices({{target, "", ""}}, file);
    EXPECT_EQ(iniKeys("Ports", file), QStringList({"COM5"}));
}

TEST_F(AssignNewDevices, OnlySixteenNamesAreHandedOutAndRunningAgainChangesNothing)
{
    QList<SerialDeviceInfo> devices;
    for (int i = 0; i < 20; ++i)
        devices.append({QStringLiteral("/dev/ttyUSB%1").arg(i, 2, 10, QLatin1Char('0')), "", ""});
    assignNewDevices(devices, file);
    assignNewDevices(devices, file);
    const QStringList keys = iniKeys("Ports", file);
    ASSERT_EQ(keys.size(), 16);
    EXPECT_EQ(keys.first(), QStringLiteral("COM1"));
    EXPECT_EQ(keys.last(), QStringLiteral("COM16"));
    EXPECT_EQ(entry(16), QStringLiteral("/dev/ttyUSB15"));
}

// A device path typed into the port box gets the number the [Ports] section gives
// its device, or a new one, lowest free first.
class PortNumberForDevice : public AssignNewDevices
{
protected:
    sim::FakeTracker tracker;
    QString device = tracker.devicePath();
};

TEST_F(PortNumberForDevice, ADeviceAlreadyNamedKeepsItsNumberThroughEitherPath)
{
    const QString link = settings.folder() + QStringLiteral("/usb-RQ817-if00-port0");
    ASSERT_TRUE(QFile::link(device, link));
    sim::FakeTracker other;
    const QString otherLink = settings.folder() + QStringLiteral("/usb-other-if00-port0");
    ASSERT_TRUE(QFile::link(other.devicePath(), otherLink));
    writeIniValue("Ports", "COM5", link, file);
    writeIniValue("Ports", "COM17", other.devicePath(), file);
    writeIniValue("Ports", "COM9", other.devicePath(), file);
    const QStringList before = iniKeys("Ports", file);

    struct Case
    {
        QString typed;
        int number;
    };
    for (const Case &c :
         {Case{device, 5}, Case{link, 5}, Case{other.devicePath(), 9}, Case{otherLink, 9}}) {
        SCOPED_TRACE(c.typed.toStdString());
        QString why;
        EXPECT_EQ(portNumberForDevice(c.typed, file, &why), c.number) << why.toStdString();
    }
    EXPECT_EQ(iniKeys("Ports", file), before) << "nothing new is stored";
}

TEST_F(PortNumberForDevice, ADeviceAlreadyNamedAndChosenNeedsNoLock)
{
    // As with a settings folder the user may not write in: nothing has to change, so
    // nothing waits for the lock, which another program holds here.
    writeIniValue("Ports", "COM5", device, file);
    ASSERT_TRUE(storePortChoice(file, QStringLiteral("COM5")));
    IniFileLock other(file);
    ASSERT_TRUE(other.acquire());

    QString why;
    EXPECT_EQ(portNumberForDevice(device, file, &why), 5) << why.toStdString();
    const FileOutcome stored = storePortChoice(file, QStringLiteral("COM5"));
    EXPECT_TRUE(stored) << stored.reason().toStdString();
}

TEST_F(PortNumberForDevice, ANewDeviceTakesTheLowestFreeNumberOnce)
{
    writeIniValue("Ports", "COM1", "/dev/ttyS0", file);
    writeIniValue("Ports", "COM2", "", file); // an empty entry names nothing
    writeIniValue("Ports", "COM3", "/dev/ttyUSB-unplugged", file);

    EXPECT_EQ(portNumberForDevice(device, file), 2);
    EXPECT_EQ(entry(2), device);
    EXPECT_EQ(portNumberForDevice(device, file), 2) << "named by the new entry";

    // Named only beyond COM16, where no port can use it: it gets a usable number too.
    sim::FakeTracker beyond;
    writeIniValue("Ports", "COM17", beyond.devicePath(), file);
    EXPECT_EQ(portNumberForDevice(beyond.devicePath(), file), 4);
    EXPECT_EQ(entry(4), beyond.devicePath());
}

TEST_F(PortNumberForDevice, RefusesSayingWhy)
{
    const QString plainFile = settings.folder() + QStringLiteral("/ttyUSB0");
    ASSERT_TRUE(QFile(plainFile).open(QIODevice::WriteOnly));
    const QString full = settings.folder() + QStringLiteral("/full.ini");
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
        writeIniValue("Ports", portName(n), QStringLiteral("/dev/ttyUSB%1").arg(n), full);
    // No file can be made below a plain file, root or not.
    const QString unwritable = plainFile + QStringLiteral("/RUDEdar.ini");
    const QString folder = settings.folder() + QStringLiteral("/folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString nullDevice = settings.folder() + QStringLiteral("/null");
    ASSERT_TRUE(test::makeNullDeviceNode(nullDevice));
    const QString fifo = settings.folder() + QStringLiteral("/fifo");
    ASSERT_TRUE(test::makeFifo(fifo));

    struct Case
    {
        const char *name;
        QString typed;
        QString portStore;
        QStringList reason;
    };
    const Case cases[] = {
        {"missing", settings.folder() + "/ttyUSB9", file, {"/ttyUSB9", "does not exist"}},
        {"a plain file", plainFile, file, {plainFile, "not a serial device"}},
        {"a folder", settings.folder(), file, {settings.folder(), "not a serial device"}},
        {"a device with no line settings", nullDevice, file, {nullDevice, "not a serial device"}},
        {"a FIFO", fifo, file, {fifo, "not a serial device"}},
        {"all names taken", device, full, {device, "COM1 to COM16", "[Ports]", full}},
        {"settings cannot be written", device, unwritable, {device, unwritable, "written"}},
        {"settings cannot be read", device, folder, {device, folder, "it is a folder"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_EQ(portNumberForDevice(c.typed, c.portStore, &why), std::nullopt);
        for (const QString &part : c.reason)
            EXPECT_TRUE(why.contains(part))
                << why.toStdString() << "\nlacks " << part.toStdString();
    }
    EXPECT_EQ(iniKeys("Ports", file), QStringList()) << "a refusal stores nothing";
    EXPECT_EQ(iniKeys("Ports", full).size(), 16);
}

TEST(DescribePort, ShowsThePathAndTheSystemsDescription)
{
    test::TempSettings settings;
    const QString file = settings.folder() + QStringLiteral("/RUDEdar.ini");
    sim::FakeTracker tracker;
    const QString device = tracker.devicePath();
    writeIniValue("Ports", "COM3", device, file);
    writeIniValue("Ports", "COM4", "/dev/does-not-exist", file);

    const PortDescription described =
        describePort(3, file, {{device, "", "CP2102 USB to UART Bridge"}});
    EXPECT_EQ(described.text, device + QStringLiteral(" (CP2102 USB to UART Bridge)"));
    EXPECT_EQ(described.details, described.text);
    EXPECT_EQ(describePort(3, file, {}).text, device);
    EXPECT_EQ(describePort(4, file, {}).text, QStringLiteral("/dev/does-not-exist (not present)"));
    EXPECT_EQ(describePort(5, file, {}).text, QStringLiteral("COM5 has no device"));
}

// Beside the box a few words; the tooltip has the whole reason and the fix.
TEST(DescribePort, SaysWhyAPortCannotBeUsed)
{
    test::TempSettings settings;
    const QString file = settings.folder() + QStringLiteral("/RUDEdar.ini");
    const QString plainFile = settings.folder() + QStringLiteral("/ttyUSB0");
    QFile(plainFile).open(QIODevice::WriteOnly);
    sim::FakeTracker tracker;
    QSerialPort holder(tracker.devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    writeIniValue("Ports", "COM1", tracker.devicePath(), file);
    writeIniValue("Ports", "COM2", "/dev/does-not-exist", file);
    writeIniValue("Ports", "COM3", plainFile, file);
    const QString self = QString::number(QCoreApplication::applicationPid());

    struct Case
    {
        int port;
        QString text;
        QStringList details;
    };
    const Case cases[] = {
        {1,
         tracker.devicePath() + QStringLiteral(" (in use by "),
         {tracker.devicePath(), "in use by another program", self}},
        {2, "/dev/does-not-exist (not present)", {"does not exist", "COM2="}},
        {3, plainFile + QStringLiteral(" (not a serial device)"), {"not a serial device", "COM3="}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        const PortDescription described = describePort(c.port, file, {});
        EXPECT_TRUE(described.text.startsWith(c.text)) << described.text.toStdString();
        for (const QString &part : c.details)
            EXPECT_TRUE(described.details.contains(part)) << described.details.toStdString();
    }
    // Held by the program's own port, the device is just the program's.
    EXPECT_EQ(describePort(1, file, {}, tracker.devicePath()).text, tracker.devicePath());
}

} // namespace
