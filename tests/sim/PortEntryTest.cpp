// rq817-sim --name COMn: which entries of [Ports] the simulator may take.
#include "PortEntry.h"
#include "FakeTracker.h"
#include "IniFile.h"
#include "PortNames.h"
#include "TempSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::sim;
using Result = PortEntryOutcome::Result;

namespace {

class PortEntryTest : public ::testing::Test
{
protected:
    test::TempSettings settings;
    QString file = settings.folder() + QStringLiteral("/RUDEdar.ini");
    FakeTracker simulator;
    QString device = simulator.devicePath();

    void writeFile(const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readFile() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// No pseudo-terminal has this number while the test runs: its program is gone.
const QString GoneTerminal = QStringLiteral("/dev/pts/987654");

TEST_F(PortEntryTest, TakesANameNoDeviceHolds)
{
    ASSERT_FALSE(QFileInfo::exists(GoneTerminal));
    const struct
    {
        const char *name;
        QByteArray ports; // the [Ports] section before
        QString message;
    } cases[] = {
        {"no entry", "[Ports]\nCOM2=/dev/ttyS0\n", {}},
        {"no file", {}, {}},
        {"an empty entry", "[Ports]\nCOM1=\n", {}},
        {"this very terminal", "[Ports]\nCOM1=" + device.toUtf8() + "\n", {}},
        {"a pseudo-terminal of an earlier run, gone",
         "[Ports]\ncom1=" + GoneTerminal.toUtf8() + "\n",
         QStringLiteral(" (in place of %1, which is gone)").arg(GoneTerminal)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        if (!c.ports.isNull())
            writeFile(c.ports);
        const PortEntryOutcome outcome = enterAsPort(1, device, file);
        EXPECT_EQ(outcome.result, Result::Entered) << outcome.message.toStdString();
        EXPECT_EQ(outcome.message, QStringLiteral("entered as COM1 in %1").arg(file) + c.message);
        EXPECT_EQ(devicePathForPort(1, file), device);
    }
    EXPECT_EQ(readFile(), "[Ports]\ncom1=" + device.toUtf8() + "\n") << "the key as spelled";
}

// Without --name: the lowest name enterAsPort would take, whatever holds COM1.
TEST_F(PortEntryTest, WithoutANameTakesTheFirstFreeOneAndSaysWhich)
{
    FakeTracker realPort;
    const QByteArray present = realPort.devicePath().toUtf8();
    const struct
    {
        const char *name;
        QByteArray ports;
        int number;
    } cases[] = {
        {"no file", {}, 1},
        {"a real COM1", "[Ports]\nCOM1=" + present + "\n", 2},
        {"an unplugged adapter's COM1, a gone terminal's COM2",
         "[Ports]\nCOM1=/dev/ttyUSB-unplugged\nCOM2=" + GoneTerminal.toUtf8() + "\n", 2},
        {"an empty COM1 after a real COM2", "[Ports]\nCOM2=" + present + "\nCOM1=\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        if (!c.ports.isNull())
            writeFile(c.ports);
        const PortEntryOutcome outcome = enterAsFirstFreePort(device, file);
        EXPECT_EQ(outcome.result, Result::Entered) << outcome.message.toStdString();
        EXPECT_EQ(outcome.number, c.number);
        EXPECT_TRUE(outcome.message.startsWith(
            QStringLiteral("entered as COM%1 in %2").arg(c.number).arg(file)))
            << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.endsWith(
            QStringLiteral("the first name free: choose COM%1 in the program").arg(c.number)))
            << outcome.message.toStdString();
        EXPECT_EQ(devicePathForPort(c.number, file), device);
    }

    QByteArray full = "[Ports]\n";
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
        full += "COM" + QByteArray::number(n) + "=" + present + "\n";
    writeFile(full);
    const PortEntryOutcome none = enterAsFirstFreePort(device, file);
    EXPECT_EQ(none.result, Result::Taken);
    EXPECT_TRUE(none.message.contains(QStringLiteral("COM1 to COM16 all name other devices")))
        << none.message.toStdString();
    EXPECT_EQ(readFile(), full);
}

// Another device's name is not taken over, even while that device is unplugged: its
// entry keeps the name for when it comes back. The simulator says which name is free.
TEST_F(PortEntryTest, RefusesANameAnotherDeviceHoldsAndSaysWhichIsFree)
{
    FakeTracker other;
    const struct
    {
        const char *name;
        QByteArray ports;
        QStringList said;
    } cases[] = {
        {"another device present",
         "[Ports]\nCOM1=" + other.devicePath().toUtf8() + "\nCOM2=/dev/ttyS0\n",
         {"COM1 already names " + other.devicePath(), "COM3 is free: use --name COM3."}},
        {"an adapter unplugged for now",
         "[Ports]\nCOM1=/dev/serial/by-id/usb-rq817-gone\nCOM2=\n",
         {"COM1 is kept for /dev/serial/by-id/usb-rq817-gone", "may come back",
          "COM2 is free: use --name COM2."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.ports);
        const PortEntryOutcome outcome = enterAsPort(1, device, file);
        EXPECT_EQ(outcome.result, Result::Taken);
        for (const QString &part : c.said)
            EXPECT_TRUE(outcome.message.contains(part)) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains("[Ports] section of " + file));
        EXPECT_EQ(readFile(), c.ports);
    }

    QList<IniEntry> all;
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n)
        all.append({portName(n), QStringLiteral("/dev/ttyUSB-rq817-%1").arg(n)});
    ASSERT_TRUE(writeIniEntries("Ports", all, file));
    const PortEntryOutcome full = enterAsPort(5, device, file);
    EXPECT_EQ(full.result, Result::Taken);
    EXPECT_TRUE(full.message.endsWith("COM1 to COM16 all name other devices: remove a line no "
                                      "longer needed."))
        << full.message.toStdString();
}

// Ending, the simulator empties its own entry and no other.
TEST_F(PortEntryTest, LeavingEmptiesOnlyTheEntryNamingTheSimulator)
{
    FakeTracker other;
    writeFile("[Ports]\nCOM1=" + device.toUtf8() + "\nCOM2=" + other.devicePath().toUtf8() + "\n");
    EXPECT_TRUE(leavePort(1, device, file));
    EXPECT_TRUE(leavePort(2, device, file));
    EXPECT_TRUE(leavePort(3, device, file));
    EXPECT_EQ(readFile(), "[Ports]\nCOM1=\nCOM2=" + other.devicePath().toUtf8() + "\n");
}

TEST_F(PortEntryTest, SaysWhyTheFileCannotBeChanged)
{
    ASSERT_TRUE(QDir().mkpath(file));
    const PortEntryOutcome outcome = enterAsPort(1, device, file);
    EXPECT_EQ(outcome.result, Result::NotWritten);
    EXPECT_EQ(outcome.message,
              QStringLiteral("COM1 cannot be entered in %1: it is a folder.").arg(file));
}

} // namespace
