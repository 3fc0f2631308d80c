#include "PortOpening.h"
#include "FakeTracker.h"
#include "FastClock.h"
#include "IniFile.h"
#include "PortNames.h"
#include "PortStore.h"
#include "QtSerialComm.h"
#include "TempSettings.h"

#include <QSerialPort>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rq817;
using namespace std::chrono;

namespace {

// Records what is asked of the port, in order, and opens whatever it is told to.
class RecordingComm : public SerialComm
{
public:
    QStringList calls;
    bool opened = false;

    // Like a real port: no new number while open, and only COM1 to COM16.
    bool setPortNumber(int n) override
    {
        return record(QStringLiteral("port %1").arg(n), !opened && n >= 1 && n <= 16);
    }
    int portNumber() const override { return 0; }
    bool setLineSettings(const LineSettings &line) override
    {
        return record(QStringLiteral("line ") + lineSettingsText(line));
    }
    bool setHandshaking(Handshaking mode) override
    {
        return record(QStringLiteral("handshaking %1").arg(handshakingCode(mode)));
    }
    bool setReceiveThreshold(int b) override
    {
        return record(QStringLiteral("threshold %1").arg(b));
    }
    // Like a real port: a buffer holds a byte at least.
    bool setInBufferSize(int b) override { return record(QStringLiteral("in %1").arg(b), b >= 1); }
    bool setOutBufferSize(int b) override
    {
        return record(QStringLiteral("out %1").arg(b), b >= 1);
    }
    bool open() override { return opened = record(QStringLiteral("open")); }
    void close() override { opened = false; }
    bool isOpen() const override { return opened; }
    QString errorString() const override { return {}; }
    void discardInput() override { record(QStringLiteral("discard")); }
    bool send(const QByteArray &) override { return true; }
    QByteArray takeBytes() override { return {}; }

private:
    bool record(const QString &call, bool result = true)
    {
        calls << call;
        return result;
    }
};

void storePortSettings(const QString &port)
{
    ASSERT_TRUE(
        writeCommSettings(portStorePath(), port, "9600", "1", "n", "8", "0", "2048", "2048"));
}

struct Outcome
{
    PortOpening result;
    QStringList opened; // the ports the hook was told were open
    int receiveModeResets = 0;
};

// On a fast clock unless the settling wait itself is tested.
Outcome runStart(SerialComm &comm, Clock &&clock = test::FastClock())
{
    Outcome out;
    out.result = openTrackerPort(comm, portStorePath(),
                                 {[&] { ++out.receiveModeResets; },
                                  [&](const QString &port) {
                                      out.opened << port;
                                  }},
                                 clock);
    return out;
}

TEST(PortOpening, ConfiguresThePortFromTheSettingsFileInOrderThenOpens)
{
    test::TempSettings settings;
    storePortSettings("COM12");
    RecordingComm comm;
    const Outcome out = runStart(comm);
    ASSERT_TRUE(out.result.ok) << out.result.message.toStdString();
    EXPECT_EQ(out.receiveModeResets, 1);
    EXPECT_EQ(comm.calls, QStringList({"line 9600,n,8,1", "handshaking 0", "port 12", "threshold 1",
                                       "in 2048", "out 2048", "open", "discard"}));
    EXPECT_EQ(out.opened, QStringList({"COM12"}));
}

TEST(PortOpening, StopsAtTheFirstStepThatFailsAndSaysWhy)
{
    using Failure = PortOpening::Failure;
    const struct
    {
        const char *name;
        // The entries as typed by hand; nullptr: no port store at all.
        const char *par5;
        const char *par0;
        const char *inBuff;
        const char *outBuff;
        Failure failure;
        const char *mentions;
    } cases[] = {
        {"no settings file", nullptr, "0", "2048", "2048", Failure::NotStored, "no port settings"},
        {"no port", "", "0", "2048", "2048", Failure::NotStored, "no port settings"},
        {"handshaking a word", "COM3", "none", "2048", "2048", Failure::NotStored,
         "no port settings"},
        {"handshaking no port has", "COM3", "7", "2048", "2048", Failure::Handshaking,
         "flow control 7"},
        {"COM alone", "COM", "0", "2048", "2048", Failure::PortName, "COM followed by its number"},
        {"COM and a letter", "COMx", "0", "2048", "2048", Failure::PortName, "COMx"},
        {"number beyond sixteen", "COM17", "0", "2048", "2048", Failure::PortNumber,
         "COM1 to COM16"},
        {"receive buffer a word", "COM3", "0", "big", "2048", Failure::InBuffer, "receive buffer"},
        {"receive buffer empty", "COM3", "0", "0", "2048", Failure::InBuffer, "receive buffer"},
        {"transmit buffer negative", "COM3", "0", "2048", "-1", Failure::OutBuffer,
         "transmit buffer"},
    };
    for (const auto &c : cases) {
        test::TempSettings settings;
        if (c.par5) {
            ASSERT_TRUE(writeCommSettings(portStorePath(), c.par5, "9600", "1", "n", "8", c.par0,
                                          c.inBuff, c.outBuff));
        }
        RecordingComm comm;
        const Outcome out = runStart(comm);
        EXPECT_FALSE(out.result.ok) << c.name;
        EXPECT_EQ(out.result.failure, c.failure) << c.name;
        EXPECT_TRUE(out.result.message.contains(QLatin1String(c.mentions)))
            << c.name << ": " << out.result.message.toStdString();
        EXPECT_FALSE(comm.calls.contains(QStringLiteral("open"))) << c.name;
        EXPECT_TRUE(out.opened.isEmpty()) << c.name;
    }
}

TEST(PortOpening, RefusesANewPortNumberWhileThePortIsOpen)
{
    test::TempSettings settings;
    storePortSettings("COM2");
    RecordingComm comm;
    comm.opened = true;
    const Outcome out = runStart(comm);
    EXPECT_EQ(out.result.failure, PortOpening::Failure::PortStillOpen);
    EXPECT_TRUE(out.result.message.contains(QLatin1String("still open")));
}

class PortOpeningOnATracker : public ::testing::Test
{
protected:
    test::TempSettings settings;
    sim::FakeTracker tracker;
    QtSerialComm comm{[](int n) {
        return portEntry(n, portStorePath());
    }};

    void SetUp() override
    {
        storePortSettings("COM3");
        tracker.nameAs(3, portStorePath());
    }
};

TEST_F(PortOpeningOnATracker, OpensTheDeviceAndHandsOnBytesThatArriveDuringTheSettlingWait)
{
    QByteArray handled;
    QObject::connect(&comm, &SerialComm::bytesArrived, [&] { handled += comm.takeBytes(); });
    QTimer::singleShot(60, [&] { tracker.send("SE\r\n"); });
    const auto start = steady_clock::now();
    const Outcome out = runStart(comm, SystemClock());
    ASSERT_TRUE(out.result.ok) << out.result.message.toStdString();
    EXPECT_GT(steady_clock::now() - start, milliseconds(200));
    EXPECT_TRUE(comm.isOpen());
    EXPECT_EQ(handled, QByteArray("SE\r\n"));
    EXPECT_EQ(out.opened, QStringList({"COM3"}));
}

TEST_F(PortOpeningOnATracker, APortHeldByAnotherProgramFailsAtOpeningAndSaysSo)
{
    QSerialPort other(tracker.devicePath());
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    const Outcome out = runStart(comm);
    EXPECT_FALSE(out.result.ok);
    EXPECT_EQ(out.result.failure, PortOpening::Failure::Open);
    EXPECT_TRUE(out.result.message.startsWith(QLatin1String("COM3 cannot be opened: ")));
    // Held here by this very test process, which the message tells apart from
    // another program; either way it names the device.
    EXPECT_TRUE(out.result.message.contains(tracker.devicePath()))
        << out.result.message.toStdString();
    EXPECT_FALSE(comm.isOpen());
}

// Only the Linux layer finds out who holds a port: Qt alone reports a lock as it
// reports a refused permission.
TEST_F(PortOpeningOnATracker, APortHeldByAnotherProgramFailsAsHeld)
{
    QSerialPort other(tracker.devicePath());
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    EXPECT_EQ(runStart(comm).result.fault.cause, PortFault::Cause::Held);
}

TEST_F(PortOpeningOnATracker, AnUnmappedPortFailsAtOpening)
{
    storePortSettings("COM5");
    const Outcome out = runStart(comm);
    EXPECT_EQ(out.result.failure, PortOpening::Failure::Open);
    EXPECT_TRUE(out.result.message.startsWith(QLatin1String("COM5 cannot be opened: ")));
    EXPECT_EQ(out.result.fault.cause, PortFault::Cause::Absent);
}

} // namespace
