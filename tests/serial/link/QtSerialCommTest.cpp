/*
 * Runs the real serial port class against a simulated tracker on a pseudo-terminal, checking
 * bytes, settings, refusals, error texts and the signals bytesArrived and portLost. The fixture
 * maps COM3 to the tracker's device in a temporary settings file and configures the port, but
 * leaves opening to each test. A Receiver turns the signals into a list of events and collects the
 * bytes. Signals come only while events are dispatched, so tests wait with dispatchUntil(), and
 * sleep without dispatching where bytes are to stay in the driver. ForeignLock and SecondReader
 * play other programs, one holding the lock file, the other reading the terminal.
 */
#include "QtSerialComm.h"
#include "Dispatch.h"

#include "AsAnotherUser.h"
#include "FakeTracker.h"
#include "IniFile.h"
#include "PortDiagnosis.h"
#include "PortNames.h"
#include "PortStore.h"
#include "TempSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace rq817;
using rq817::test::dispatchUntil;
using namespace std::chrono_literals;

namespace {

// The 256 values from 0 to 255 in order. Among them are NUL, CR, LF, XON and XOFF, which a
// terminal not set to raw mode would change, act on or swallow.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// What the link raised, in order.
enum class Event { BytesArrived, PortLost };

// The program's side as the receive handler sees it: every event, and the bytes
// taken on each bytesArrived().
struct Receiver
{
    explicit Receiver(SerialComm &comm)
        : comm(comm)
    {
        // The port is also the context object, so the connection ends with it at the latest. The
        // lambda says this->comm because the plain name would be the constructor's parameter.
        arrived = QObject::connect(&comm, &SerialComm::bytesArrived, &comm, [this] {
            codes << Event::BytesArrived;
            if (taking)
                bytes += this->comm.takeBytes();
        });
        lost = QObject::connect(&comm, &SerialComm::portLost, &comm,
                                [this] { codes << Event::PortLost; });
    }
    ~Receiver()
    {
        // A Receiver is a local of its test and goes before the fixture's port, which can still
        // raise signals. The lambdas hold this and would then reach a dead object.
        QObject::disconnect(arrived);
        QObject::disconnect(lost);
    }
    // A copy would share the connections, whose lambdas point at the first object, and would cut
    // them when it is destroyed.
    Receiver(const Receiver &) = delete;
    Receiver &operator=(const Receiver &) = delete;

    // Waits for at least this many bytes and returns false if they do not come in time. Tests
    // compare the bytes afterwards, which also catches any surplus.
    bool waitForBytes(qsizetype count)
    {
        return dispatchUntil([&] { return bytes.size() >= count; });
    }

    SerialComm &comm;
    QMetaObject::Connection arrived;
    QMetaObject::Connection lost;
    // When false, arrivals are still recorded in codes but the bytes stay in the port, as with a
    // program that has not got round to reading.
    bool taking = true;
    QList<Event> codes;
    QByteArray bytes;
};

// A tracker on a pseudo-terminal entered as COM3, and the port configured as the
// program configures it before it connects.
class QtSerialCommTest : public ::testing::Test
{
protected:
    // Configures a closed port, which setPortNumber() insists on. Tests change single settings
    // from here before they open it.
    void SetUp() override
    {
        tracker.nameAs(3, settings.file());
        ASSERT_TRUE(comm.setLineSettings(TrackerLine));
        ASSERT_TRUE(comm.setHandshaking(Handshaking::None));
        ASSERT_TRUE(comm.setPortNumber(3));
        ASSERT_TRUE(comm.setReceiveThreshold(1));
        ASSERT_TRUE(comm.setInBufferSize(2048));
        ASSERT_TRUE(comm.setOutBufferSize(2048));
    }

    // Adds a line for a further port number. An empty device leaves a line with nothing behind the
    // equals sign, which is another case than no line at all.
    void enter(int number, const QString &device)
    {
        ASSERT_TRUE(writeIniValue(PortsSection, portName(number), device, settings.file()));
    }

    test::TempSettings settings;
    sim::FakeTracker tracker;
    // Reads the settings file at each call, so a line that enter() adds during a test is found.
    // The lambda uses settings, which must stay declared before the port.
    QtSerialComm comm{[this](int number) {
        return portEntry(number, settings.file());
    }};
};

TEST_F(QtSerialCommTest, BytesTravelBothWaysThroughTheTerminal)
{
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    EXPECT_TRUE(comm.isOpen());
    EXPECT_EQ(comm.devicePath(), tracker.devicePath());

    // The length is given because the text holds a NUL: 6 characters, the NUL, CR and LF make 9
    // bytes. Without it the array would end after "@SETUP".
    const QByteArray setup("@SETUP\0\r\n", 9);
    ASSERT_TRUE(comm.send(setup));
    ASSERT_TRUE(tracker.waitForBytes(setup.size(), 3s));
    EXPECT_EQ(tracker.received(), setup);

    tracker.send("SE OK\r\n");
    ASSERT_TRUE(receiver.waitForBytes(7));
    EXPECT_EQ(receiver.bytes, QByteArray("SE OK\r\n"));
    // Every event is an arrival, so no loss was raised. How many there are is left open, since 7
    // bytes may come in several pieces.
    EXPECT_EQ(receiver.codes.count(Event::BytesArrived), receiver.codes.size());
}

TEST_F(QtSerialCommTest, EveryByteValueArrivesIntactInBothDirections)
{
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    const QByteArray all = everyByteValue();

    ASSERT_TRUE(comm.send(all));
    ASSERT_TRUE(tracker.waitForBytes(all.size(), 3s));
    EXPECT_EQ(tracker.received(), all);

    tracker.send(all);
    ASSERT_TRUE(receiver.waitForBytes(all.size()));
    EXPECT_EQ(receiver.bytes, all);
}

// 40 times 256 makes 10240 bytes. No events are dispatched between the send and the close, so
// bytes still queued in the program at that point must not be dropped.
TEST_F(QtSerialCommTest, ASendFollowedAtOnceByCloseDeliversEveryByte)
{
    QByteArray many;
    for (int i = 0; i < 40; ++i)
        many += everyByteValue();
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    ASSERT_TRUE(comm.send(many));
    comm.close();

    ASSERT_TRUE(tracker.waitForBytes(many.size(), 5s));
    EXPECT_EQ(tracker.received(), many);
}

TEST_F(QtSerialCommTest, OpensAgainAndAgainWithTheConfigurationOfTheFirstTime)
{
    // Set once, before the first round. Each later opening has to apply it again by itself, since
    // the rounds set nothing.
    ASSERT_TRUE(comm.setLineSettings(
        {4800, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::TwoStop}));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // A new Receiver each round, so that its bytes start empty and "OK" from an earlier round
        // cannot satisfy the wait.
        Receiver receiver(comm);
        ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
        EXPECT_EQ(comm.portNumber(), 3);
        EXPECT_EQ(tracker.lineSettings(), QStringLiteral("4800,n,8,2"));
        ASSERT_TRUE(comm.send(QByteArray("@EXIT\0\r\n", 8)));
        tracker.send("OK\r\n");
        ASSERT_TRUE(receiver.waitForBytes(4));
        EXPECT_EQ(receiver.bytes, QByteArray("OK\r\n"));
        comm.close();
        EXPECT_FALSE(comm.isOpen());
    }

    // The tracker keeps what it received across all openings: 6 rounds of 8 bytes make 48, with
    // nothing lost at a close and nothing sent twice.
    ASSERT_TRUE(tracker.waitForBytes(6 * 8, 3s));
    EXPECT_EQ(tracker.received(), QByteArray("@EXIT\0\r\n", 8).repeated(6));
    const auto arrivals = tracker.arrivalsOf("@EXIT");
    ASSERT_EQ(arrivals.size(), 6);
    EXPECT_TRUE(std::is_sorted(arrivals.begin(), arrivals.end()));
}

TEST_F(QtSerialCommTest, LineSettingsReachTheDevice)
{
    struct Case
    {
        LineSettings line;
        const char *onDevice;
    };
    // A pseudo-terminal keeps 8 data bits and no parity whatever it is told, so only
    // the baud rate and the stop bits can be seen arriving.
    for (const Case &c :
         {Case{TrackerLine, "9600,n,8,1"},
          Case{{4800, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::TwoStop},
               "4800,n,8,2"},
          Case{{19200, QSerialPort::OddParity, QSerialPort::Data8, QSerialPort::OneStop},
               "19200,n,8,1"}}) {
        SCOPED_TRACE(lineSettingsText(c.line).toStdString());
        // Changed between openings, so each open must use the latest settings and not those of the
        // round before.
        ASSERT_TRUE(comm.setLineSettings(c.line));
        ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
        EXPECT_EQ(tracker.lineSettings(), QString::fromLatin1(c.onDevice));
        comm.close();
    }
}

TEST_F(QtSerialCommTest, HandshakingModesReachTheDevice)
{
    struct Case
    {
        Handshaking mode;
        // What the tracker reads back from the terminal: 0 for none, 1 for XON/XOFF and 2 for
        // RTS/CTS. Both therefore has no number of its own.
        int onDevice;
    };
    // Both kinds asked for: a port has one at a time, and the wires win.
    for (const Case &c : {Case{Handshaking::None, 0}, Case{Handshaking::XonXoff, 1},
                          Case{Handshaking::RtsCts, 2}, Case{Handshaking::Both, 2}}) {
        SCOPED_TRACE(handshakingCode(c.mode));
        ASSERT_TRUE(comm.setHandshaking(c.mode));
        ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
        EXPECT_EQ(tracker.handshaking(), c.onDevice);
        comm.close();
    }
}

TEST_F(QtSerialCommTest, PortNumberIsRefusedOutOfRangeAndWhileOpen)
{
    struct Case
    {
        int number;
        bool accepted;
    };
    // The last case has to be 3, since the open below needs the one number that has a device.
    for (const Case &c : {Case{0, false}, Case{-1, false}, Case{17, false}, Case{1, true},
                          Case{16, true}, Case{3, true}}) {
        SCOPED_TRACE(c.number);
        // A refused number must leave the earlier one in place: after 16 was refused nothing may
        // differ, and 17, tried while COM3 is set, still leaves 3.
        const int before = comm.portNumber();
        EXPECT_EQ(comm.setPortNumber(c.number), c.accepted);
        EXPECT_EQ(comm.portNumber(), c.accepted ? c.number : before);
    }

    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    EXPECT_FALSE(comm.setPortNumber(4));
    // Even the number it already has is refused while the port is open, so success never means
    // that nothing was done.
    EXPECT_FALSE(comm.setPortNumber(3));
    EXPECT_EQ(comm.portNumber(), 3);
    EXPECT_TRUE(comm.errorString().contains(QStringLiteral("COM3")))
        << comm.errorString().toStdString();
    // The second open fails, yet must not disturb the first one: the port stays open.
    EXPECT_FALSE(comm.open()) << "a second open of an open port";
    EXPECT_TRUE(comm.isOpen());

    comm.close();
    // COM4 has no line in the settings and is taken all the same. Only the range and the open
    // state are checked here; a missing device is reported by open().
    EXPECT_TRUE(comm.setPortNumber(4));
}

// The minimums differ: a threshold of 0 is valid and turns receive events off, while a buffer must
// hold at least one byte.
TEST_F(QtSerialCommTest, ThresholdAndBufferSizesBelowTheirMinimumAreRefused)
{
    EXPECT_FALSE(comm.setReceiveThreshold(-1));
    EXPECT_TRUE(comm.setReceiveThreshold(0));
    EXPECT_TRUE(comm.setReceiveThreshold(1));
    for (int size : {0, -1, -2048}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(comm.setInBufferSize(size));
        EXPECT_FALSE(comm.setOutBufferSize(size));
    }
    EXPECT_TRUE(comm.setInBufferSize(1));
    EXPECT_TRUE(comm.setOutBufferSize(1));
}

TEST_F(QtSerialCommTest, ThresholdZeroRaisesNoReceiveEventButKeepsTheBytes)
{
    ASSERT_TRUE(comm.setReceiveThreshold(0));
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    tracker.send("SE\r\n");
    QByteArray taken;
    // With no event to wait for, the condition itself polls. Each takeBytes() may return only a
    // part, so the parts are added up until all 4 bytes are there.
    ASSERT_TRUE(dispatchUntil([&] { return (taken += comm.takeBytes()).size() >= 4; }));
    EXPECT_EQ(taken, QByteArray("SE\r\n"));
    EXPECT_TRUE(receiver.codes.isEmpty());
}

// 1024 bytes go through a buffer set to 16. What does not fit must wait its turn, neither dropped
// nor reordered.
TEST_F(QtSerialCommTest, ASmallReceiveBufferLosesNoBytes)
{
    ASSERT_TRUE(comm.setInBufferSize(16));
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    const QByteArray many = everyByteValue().repeated(4);
    tracker.send(many);
    ASSERT_TRUE(receiver.waitForBytes(many.size()));
    EXPECT_EQ(receiver.bytes, many);
}

TEST_F(QtSerialCommTest, DiscardDropsBytesWaitingInTheProgramAndInTheDriver)
{
    Receiver receiver(comm);
    // Nothing is taken at first, so the announced bytes stay in the port and the discard has
    // something to drop there.
    receiver.taking = false;
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();

    // Handed to the program already: a receive event was raised, nothing taken.
    tracker.send("stale one");
    ASSERT_TRUE(dispatchUntil([&] { return receiver.codes.contains(Event::BytesArrived); }));
    // Still in the driver: no events dispatched since it arrived.
    tracker.send("stale two");
    // Sleeps instead of dispatching: the bytes get time to reach the driver, but the program
    // cannot fetch them yet.
    QThread::msleep(100);

    comm.discardInput();
    EXPECT_TRUE(comm.takeBytes().isEmpty());

    receiver.taking = true;
    tracker.send("fresh");
    ASSERT_TRUE(receiver.waitForBytes(5));
    // waitForBytes() is content with the first 5 bytes. One more turn lets late stale bytes arrive
    // too, and the comparison would then fail.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.bytes, QByteArray("fresh"));
}

TEST_F(QtSerialCommTest, BytesArrivingDuringASendAreAnnouncedOnlyWhenEventsAreDispatched)
{
    bool sending = false;
    int eventsDuringSend = 0;
    // A bool counts as 0 or 1 here, so only events raised between the two assignments around
    // send() are counted.
    QObject::connect(&comm, &SerialComm::bytesArrived, &comm, [&] { eventsDuringSend += sending; });
    QObject::connect(&comm, &SerialComm::portLost, &comm, [&] { eventsDuringSend += sending; });
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();

    tracker.send("SE\r\n");
    QThread::msleep(50); // waiting in the driver when the send starts
    sending = true;
    // 10240 bytes keep the send busy while the tracker's answer already waits in the driver. A
    // handler run from inside the send could act on the port halfway through a command.
    ASSERT_TRUE(comm.send(everyByteValue().repeated(40)));
    sending = false;

    EXPECT_EQ(eventsDuringSend, 0);
    ASSERT_TRUE(receiver.waitForBytes(4));
    EXPECT_EQ(receiver.bytes, QByteArray("SE\r\n"));
}

// More than the terminal holds, so that a send must wait for the tracker to read.
const QByteArray MoreThanTheTerminalHolds(64 * 1024, 'x');

TEST_F(QtSerialCommTest, ASendWaitingForAStalledDeviceKeepsDispatchingEvents)
{
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    // With the tracker not reading, the terminal fills up and the send has to wait.
    tracker.holdReading(true);
    bool ranDuringSend = false;
    bool sending = true;
    QTimer::singleShot(100, [&] {
        // Records whether the send was still running. If it dispatched no events, the timer could
        // fire only after it, when sending is already false.
        ranDuringSend = sending;
        tracker.holdReading(false);
    });
    // Should events not be dispatched, the tracker reads again after a while anyway.
    std::thread safety([&] {
        std::this_thread::sleep_for(1500ms);
        tracker.holdReading(false);
    });
    // EXPECT and not ASSERT: an ASSERT would return before the join, and destroying a thread that
    // can still be joined ends the whole test program.
    EXPECT_TRUE(comm.send(MoreThanTheTerminalHolds)) << comm.errorString().toStdString();
    sending = false;
    safety.join();
    EXPECT_TRUE(ranDuringSend);
    EXPECT_TRUE(tracker.waitForBytes(MoreThanTheTerminalHolds.size(), 5s));
}

// The tracker takes nothing for the whole send, so send() must give up by itself instead of
// waiting forever.
TEST_F(QtSerialCommTest, ASendTheDeviceNeverTakesFailsSayingSo)
{
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    tracker.holdReading(true);
    EXPECT_FALSE(comm.send(MoreThanTheTerminalHolds));
    EXPECT_TRUE(comm.errorString().startsWith(QLatin1String("COM3 did not send what it was given")))
        << comm.errorString().toStdString();
    // A device that does not take bytes is still there: unlike an unplugged one, it leaves the
    // port open.
    EXPECT_TRUE(comm.isOpen());
    tracker.holdReading(false);
}

// None of these calls may need an open port: the send fails with a reason, taking gives nothing
// and discarding does nothing.
TEST_F(QtSerialCommTest, SendOnAClosedPortFails)
{
    EXPECT_FALSE(comm.send("@DISP"));
    EXPECT_FALSE(comm.errorString().isEmpty());
    EXPECT_TRUE(comm.takeBytes().isEmpty());
    comm.discardInput(); // harmless
}

TEST_F(QtSerialCommTest, ANameWithNoDeviceFailsNamingTheSectionAndALineToAddOnlyWhereThereIsNone)
{
    // COM6 now has a line without a device, while COM5 has no line. The two must get different
    // advice.
    enter(6, QString());
    const struct
    {
        int port;
        const char *says;
        // The wording that belongs to the other case. Telling the user to add a line where one
        // exists would lead to two lines for the same port.
        const char *never;
    } cases[] = {
        {5, "add a line such as COM5=/dev/ttyUSB0", "names no device"},
        {6, "The line COM6= in the [Ports] section", "add a line"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(comm.setPortNumber(c.port));
        EXPECT_FALSE(comm.open());
        EXPECT_FALSE(comm.isOpen());
        const QString why = comm.errorString();
        EXPECT_TRUE(why.contains(QLatin1String(c.says))) << why.toStdString();
        EXPECT_FALSE(why.contains(QLatin1String(c.never))) << why.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("[Ports]"))) << why.toStdString();
    }
}

TEST_F(QtSerialCommTest, AMissingDeviceFailsSayingItDoesNotExist)
{
    // A path inside the test's own temporary folder, so no real device can happen to be there.
    const QString missing = settings.folder() + QStringLiteral("/ttyUSB-gone");
    enter(4, missing);
    ASSERT_TRUE(comm.setPortNumber(4));
    EXPECT_FALSE(comm.open());
    const QString why = comm.errorString();
    EXPECT_TRUE(why.contains(missing)) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("does not exist"))) << why.toStdString();
}

TEST_F(QtSerialCommTest, APortHeldByAnotherPortObjectFailsNamingTheHolder)
{
    QSerialPort holder;
    holder.setPortName(tracker.devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();

    EXPECT_FALSE(comm.open());
    const QString why = comm.errorString();
    EXPECT_TRUE(why.contains(tracker.devicePath())) << why.toStdString();
    // The lock file names this very process.
    EXPECT_TRUE(
        why.contains(QStringLiteral("(process %1)").arg(QCoreApplication::applicationPid())))
        << why.toStdString();

    holder.close();
    // The same object opens once the holder has gone: the failed attempt left nothing behind that
    // stands in the way.
    EXPECT_TRUE(comm.open()) << comm.errorString().toStdString();
}

// QSerialPort names its lock file after the name it is given. Opened under the link's name, the
// port would look for another lock than the holder's, so the link has to be resolved first.
TEST_F(QtSerialCommTest, ALinkToAHeldDeviceSharesItsLock)
{
    const QString link = settings.folder() + QStringLiteral("/usb-RQ817-if00-port0");
    ASSERT_TRUE(QFile::link(tracker.devicePath(), link));
    enter(6, link);
    ASSERT_TRUE(comm.setPortNumber(6));

    QSerialPort holder;
    holder.setPortName(tracker.devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    EXPECT_FALSE(comm.open()) << "opened through the link beside the lock";
    // The message names the link, which is what the settings say, although the lock belongs to the
    // device behind it.
    EXPECT_TRUE(comm.errorString().contains(link)) << comm.errorString().toStdString();
    holder.close();

    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    EXPECT_EQ(comm.devicePath(), tracker.devicePath());
}

// Another program's lock, written as QSerialPort writes it, for a process that runs.
class ForeignLock
{
public:
    ForeignLock(const QString &devicePath)
    {
        // A real process is needed: a lock whose process no longer runs counts as left over and
        // would not keep the port closed.
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        m_started = m_process.waitForStarted();
        m_path = serialLockFilePath(devicePath);
        QFile file(m_path);
        if (m_started && !m_path.isEmpty() && file.open(QIODevice::WriteOnly)) {
            // Three lines: process number, program name and host name. The host must be this
            // machine, as a process number means nothing on another.
            file.write(QByteArray::number(m_process.processId()) + "\nsleep\n" +
                       QSysInfo::machineHostName().toUtf8() + '\n');
            m_written = true;
        }
    }
    ~ForeignLock()
    {
        // The file goes before the process, so there is no moment with a lock that names a dead
        // process.
        QFile::remove(m_path);
        m_process.kill();
        m_process.waitForFinished();
    }
    // True only if the process started, a lock path was found and the file could be opened. Check
    // it first, or a successful open() would be misread.
    bool ready() const { return m_written; }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    QString m_path;
    bool m_started = false;
    bool m_written = false;
};

// Here the lock names a process other than the test itself. The message has to give both name and
// number, such as "sleep (process 4711)" for process 4711.
TEST_F(QtSerialCommTest, APortLockedByAnotherProgramNamesThatProgram)
{
    ForeignLock lock(tracker.devicePath());
    ASSERT_TRUE(lock.ready());

    EXPECT_FALSE(comm.open()) << "the lock file is not where QSerialPort looks";
    const QString why = comm.errorString();
    EXPECT_TRUE(why.contains(QStringLiteral("sleep (process %1)").arg(lock.pid())))
        << why.toStdString();
}

TEST_F(QtSerialCommTest, ADeviceTheUserMayNotUseNamesItsGroup)
{
    // Mode 0 takes the device from everybody, its owner included. Only root is not bound by it.
    ASSERT_EQ(::chmod(QFile::encodeName(tracker.devicePath()).constData(), 0), 0);
    // The settings say which device COM3 is, to whoever runs the check.
    for (const QString &path : {settings.folder(), QFileInfo(settings.file()).path()})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(settings.file()).constData(), 0644), 0);
    // Tried as an ordinary user, because root would open the device whatever its mode. The lambda
    // sums up its findings in one bool: refused, and with both hints in the text.
    EXPECT_TRUE(test::holdsForAnOrdinaryUser([this] {
        const bool opened = comm.open();
        const QString why = comm.errorString();
        return !opened && why.contains(QStringLiteral("group")) &&
               why.contains(QStringLiteral("log in again"));
    }));
}

TEST_F(QtSerialCommTest, UnpluggingMidSessionClosesThePortAndSaysSo)
{
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    tracker.unplug();

    ASSERT_TRUE(dispatchUntil([&] { return receiver.codes.contains(Event::PortLost); }));
    // The port has closed itself by the time the loss is seen; the program need not call close().
    EXPECT_FALSE(comm.isOpen());
    EXPECT_TRUE(comm.errorString().contains(QStringLiteral("lost")))
        << comm.errorString().toStdString();
    // One more turn of events, so that a loss announced twice would show in the count below.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.codes.count(Event::PortLost), 1);
    // No reopening here: the kernel hands the freed terminal number to the next
    // pseudo-terminal, which under a parallel test run may be another test's.
}

TEST_F(QtSerialCommTest, UnpluggedBeforeASendTheSendFailsAndTheLossIsAnnouncedAfter)
{
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    tracker.unplug();

    EXPECT_FALSE(comm.send("@01N0CALL"));
    EXPECT_FALSE(comm.isOpen());
    // The send reports the failure by its result, and the port is closed at once, but the signal
    // waits for the event loop. Otherwise its handler would run in the middle of the caller's
    // send.
    EXPECT_TRUE(receiver.codes.isEmpty()) << "announced from inside send()";
    ASSERT_TRUE(dispatchUntil([&] { return receiver.codes.contains(Event::PortLost); }));
}

TEST_F(QtSerialCommTest, AnOrdinaryCloseIsNoLoss)
{
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    comm.close();
    // The condition is never true, so this dispatches for the full 100 ms: a loss is announced
    // late, and a check right after close() would miss it.
    dispatchUntil([] { return false; }, 100ms);
    EXPECT_TRUE(receiver.codes.isEmpty());
}

// Another program reading the same terminal, as a terminal program would: it opens
// the device before the program does (the program's open then takes the terminal
// for itself), waits in a blocking read of one byte at a time, and prints all it
// takes.
class SecondReader
{
public:
    explicit SecondReader(const QString &device)
    {
        // The script opens the device as descriptor 3, then waits for a line on its input before
        // it reads. The second "sh" becomes $0, so the device is $1. The last exec puts cat in the
        // shell's place, and kill() then ends the reader itself, not just a shell around it.
        m_process.start(QStringLiteral("sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("exec 3<\"$1\"; echo opened; read go; "
                                        "stty min 1 time 0 <&3; echo reading; exec cat <&3"),
                         QStringLiteral("sh"), device});
    }
    ~SecondReader() { stop(); }

    // Must have returned true before the program opens the port, which then shuts out any later
    // open of the terminal.
    bool opened() { return waitForOutput("opened\n"); }
    // The program's open sets the terminal to return at once; the reader sets it back.
    bool startReading()
    {
        m_process.write("go\n");
        return waitForOutput("reading\n");
    }
    QByteArray taken()
    {
        m_output += m_process.readAllStandardOutput();
        // Everything behind the marker is what cat took. In "opened\nreading\nxx" the marker is at
        // 7 and is 8 bytes long, so the result starts at 15 with "xx". Before the marker appears
        // there is nothing to give.
        const qsizetype from = m_output.indexOf("reading\n");
        return from < 0 ? QByteArray() : m_output.mid(from + 8);
    }
    void stop()
    {
        m_process.kill();
        // Returns once the process has ended and its descriptor is closed, so it cannot take bytes
        // sent afterwards.
        m_process.waitForFinished();
    }

private:
    bool waitForOutput(const QByteArray &text)
    {
        return dispatchUntil([&] {
            // Output is gathered and searched as a whole, so a marker split over two reads is
            // still found, and bytes that come right behind it are kept for taken().
            m_output += m_process.readAllStandardOutput();
            return m_output.contains(text);
        });
    }

    QProcess m_process;
    QByteArray m_output;
};

// Qt reports a read that found the bytes gone, or the terminal busy with the other
// reader, as read and resource errors. The device is still there: that is no loss,
// and reading goes on once the other program has gone.
TEST_F(QtSerialCommTest, AnotherProgramReadingTheDeviceIsNoLoss)
{
    SecondReader other(tracker.devicePath());
    ASSERT_TRUE(other.opened());
    Receiver receiver(comm);
    ASSERT_TRUE(comm.open()) << comm.errorString().toStdString();
    ASSERT_TRUE(other.startReading());

    // Byte by byte, the thread waiting in the event loop meanwhile, so that the program
    // sees bytes arrive that the other reader then takes.
    constexpr int Sent = 100;
    for (int i = 0; i < Sent; ++i) {
        tracker.send("x");
        // A loop of 5 ms for each byte lets the port see its notifications while the other reader
        // competes; 100 bytes take about half a second.
        QEventLoop loop;
        QTimer::singleShot(5ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Which reader gets which byte is chance, so only the sum counts: every one of the 100 must
    // have reached one of the two.
    ASSERT_TRUE(dispatchUntil(
        [&] { return other.taken().count('x') + receiver.bytes.count('x') >= Sent; }));
    // Without this the test could pass with no contest at all, the port having read everything
    // undisturbed.
    EXPECT_GT(other.taken().size(), 0) << "the other program took nothing";
    EXPECT_FALSE(receiver.codes.contains(Event::PortLost)) << comm.errorString().toStdString();
    EXPECT_TRUE(comm.isOpen());

    other.stop();
    tracker.send("still here");
    // Looks for the text anywhere in the bytes, since any number of "x" the port took earlier
    // stand before it.
    EXPECT_TRUE(dispatchUntil([&] { return receiver.bytes.contains("still here"); }))
        << receiver.bytes.toStdString();
}

} // namespace
