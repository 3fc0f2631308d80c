#include "ReceiveSuites.h"

#include "Dispatch.h"
#include "FakeTracker.h"
#include "PortNames.h"
#include "QtSerialComm.h"
#include "SerialComm.h"
#include "TempSettings.h"

#include <QCoreApplication>
#include <QThread>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;
using namespace std::chrono_literals;

namespace {

// A serial component whose waiting bytes the test sets; it counts the takes.
class WaitingBytesComm : public SerialComm
{
public:
    QByteArray waiting;
    int takes = 0;

    bool setPortNumber(int) override { return true; }
    int portNumber() const override { return 1; }
    bool setLineSettings(const LineSettings &) override { return true; }
    bool setHandshaking(Handshaking) override { return true; }
    bool setReceiveThreshold(int) override { return true; }
    bool setInBufferSize(int) override { return true; }
    bool setOutBufferSize(int) override { return true; }
    bool open() override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    QString errorString() const override { return {}; }
    void discardInput() override { waiting.clear(); }
    bool send(const QByteArray &) override { return true; }
    QByteArray takeBytes() override
    {
        ++takes;
        return std::exchange(waiting, {});
    }
};

} // namespace

TEST_P(ReceiveTest, bytesArrivedTakesEveryWaitingByte)
{
    WaitingBytesComm comm;
    comm.waiting = "09 AB\r\nSE";

    receiver.handler.takeArrivedBytes(comm);

    EXPECT_EQ(comm.waiting, QByteArray());
    EXPECT_EQ(receiver.backend().rawLog(), QByteArray("09 AB\r\nSE"));
    EXPECT_EQ(receiver.mismatches({textIs(Field::StatusText, "AB")}), "");
    EXPECT_TRUE(receiver.handler.SetupAck);

    // Nothing waiting: nothing to log.
    receiver.handler.takeArrivedBytes(comm);
    EXPECT_EQ(receiver.backend().rawLog(), QByteArray("09 AB\r\nSE"));
}

// No read is running: the handler has no notion of one, and decodes all the same.
TEST_P(ReceiveTest, settingsLinesFromTheTrackerUnaskedAreDecoded)
{
    TempSettings settingsFolder;
    FakeTracker tracker;
    tracker.nameAs(3, settingsFolder.file());
    QtSerialComm comm{[&](int number) {
        return portEntry(number, settingsFolder.file());
    }};
    ASSERT_TRUE(comm.setLineSettings(TrackerLine));
    ASSERT_TRUE(comm.setPortNumber(3));
    QObject::connect(&comm, &SerialComm::bytesArrived, &comm,
                     [&] { receiver.handler.takeArrivedBytes(comm); });
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();

    const QByteArray reply =
        "09 HELLO\r\n01 NOC   ?\r\n18 " +
        QByteArray::fromRawData("\0\x05\0\x0a\0\x0d\x01\x0a\x0d\x0a\0\x1c\0\x1e", 14) +
        "\r\n16 144.6400\r\n";
    tracker.send(reply);

    ASSERT_TRUE(dispatchUntil([&] { return receiver.backend().rawLog().size() >= reply.size(); }));
    EXPECT_EQ(receiver.backend().rawLog(), reply);
    EXPECT_EQ(
        receiver.mismatches({textIs(Field::StatusText, "HELLO"), textIs(Field::Callsign, "NOC"),
                             textIs(Field::Ssid, "15"), textIs(Field::SlowRate, "10"),
                             textIs(Field::HighSpeed, "13"), textIs(Field::TurnSlope, "1310"),
                             textIs(Field::Frequency, "144.6400")}),
        "");
    EXPECT_EQ(stateOf(receiver.handler), (HandlerState{"", 0, false, false, false}));
    comm.close();
}
