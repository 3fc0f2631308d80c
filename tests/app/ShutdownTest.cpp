#include "FakeTracker.h"
#include "IniFile.h"
#include "WindowFixture.h"

#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;
using namespace std::chrono;

namespace {

const QString ConnectionText = QStringLiteral("ComPortCOM3 is Open , Connecting.....");

// A tracker on COM3, stored as the port last used.
class Shutdown : public ::testing::Test, public WindowFixture
{
protected:
    FakeTracker tracker;

    void SetUp() override
    {
        tracker.nameAs(3, settings.file());
        ASSERT_TRUE(
            WriteCommSet(settings.file(), "COM3", "9600", "1", "n", "8", "0", "2048", "2048"));
        open();
    }

    void clickExit() { QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton); }
};

TEST_F(Shutdown, ExitAnsweredYesSendsTwoExitsMoreThan200msApartAndEndsWithoutAskingAgain)
{
    questioner.answers = {true};
    clickExit();
    ASSERT_TRUE(tracker.waitForBytes(10, seconds(2)));

    EXPECT_EQ(questioner.asked, QStringList({"Areyou EXIT) ?"}));
    EXPECT_EQ(tracker.received(), QByteArray("@EXIT@EXIT"));
    ASSERT_EQ(comm.commands.size(), 2);
    EXPECT_GT(comm.commands[0].begun - questioner.answeredAt, milliseconds(200));
    EXPECT_GT(comm.pauseBefore(1), milliseconds(200));
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(window->isVisible());

    // The window closing as the program ends asks nothing more and sends nothing more.
    window->close();
    EXPECT_EQ(questioner.asked.size(), 1);
    EXPECT_EQ(tracker.received(), QByteArray("@EXIT@EXIT"));
}

TEST_F(Shutdown, ExitAnsweredNoKeepsRunningWithThePortClosed)
{
    questioner.answers = {false};
    clickExit();
    EXPECT_EQ(questioner.asked, QStringList({"Areyou EXIT) ?"}));
    EXPECT_EQ(programEnded, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(window->status(), ConnectionText);
    EXPECT_TRUE(tracker.received().isEmpty());
}

TEST_F(Shutdown, ClosingTheWindowAsksItsOwnQuestion)
{
    questioner.answers = {false, true};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(programEnded, 0);

    EXPECT_TRUE(window->close());
    EXPECT_EQ(questioner.asked, QStringList({"Are you Exit ?", "Are you Exit ?"}));
    ASSERT_TRUE(tracker.waitForBytes(10, seconds(2)));
    EXPECT_EQ(tracker.received(), QByteArray("@EXIT@EXIT"));
    EXPECT_EQ(programEnded, 1);
}

TEST_F(Shutdown, APortThatCannotBeOpenedStillAsksAndEndsOnYesWithoutSending)
{
    QSerialPort otherProgram(tracker.devicePath());
    ASSERT_TRUE(otherProgram.open(QIODevice::ReadWrite));

    questioner.answers = {false, true};
    clickExit();
    EXPECT_TRUE(window->status().startsWith(QLatin1String("COM3 cannot be opened: ")))
        << window->status().toStdString();
    EXPECT_EQ(programEnded, 0);

    clickExit();
    EXPECT_EQ(questioner.asked.size(), 2);
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(comm.isOpen());
}

// Both "@EXIT" are waited for, and then more than an attempt's pause, before the
// stream is judged: the read underneath must not say anything after them.
void expectEndsWithTwoExits(FakeTracker &tracker, const char *before)
{
    ASSERT_TRUE(
        tracker.waitUntil([](const QByteArray &r) { return r.count("@EXIT") >= 2; }, seconds(10)))
        << tracker.received().constData();
    tracker.waitUntil([](const QByteArray &) { return false; }, milliseconds(700));
    const QByteArray received = tracker.received();
    const qsizetype firstExit = received.indexOf("@EXIT");
    ASSERT_GT(firstExit, 0) << received.constData();
    EXPECT_TRUE(received.left(firstExit).startsWith(before)) << received.constData();
    EXPECT_EQ(received.mid(firstExit), QByteArray("@EXIT@EXIT"));
}

TEST_F(Shutdown, ExitDuringAReadSendsItsTwoExitsOnThatPortAndTheReadSaysNoMore)
{
    questioner.answers = {true};
    window->setPortText(QStringLiteral("COM3"));
    QTimer::singleShot(1200, [this] { clickExit(); }); // during the read's attempts
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);

    expectEndsWithTwoExits(tracker, "@SETUP");
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(comm.isOpen());
}

TEST_F(Shutdown, ExitDuringAWriteEndsItWithoutAnotherCommand)
{
    window->setPortText(QStringLiteral("COM3"));
    QTimer::singleShot(
        700, [this] { QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton); });
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton); // a read, stopped
    QTest::mouseClick(find<QPushButton>("Command0"), Qt::LeftButton);
    tracker.clearReceived();

    questioner.answers = {true};
    QTimer::singleShot(1000, [this] { clickExit(); }); // during the write's pauses
    comm.commands.clear();
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);

    expectEndsWithTwoExits(tracker, "@01");
    // Not even tried on the closed port: the write ended with the exit.
    QByteArrayList tried;
    for (const auto &c : comm.commands)
        tried << c.bytes;
    ASSERT_GE(tried.size(), 3);
    EXPECT_EQ(tried.mid(tried.size() - 2), QByteArrayList({"@EXIT", "@EXIT"}));
    EXPECT_LT(tried.size(), 19);
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(comm.isOpen());
}

// Before any read has stored a port, the exit goes to the port box's choice, as a
// read would, and stores it.
TEST(ShutdownBeforeAnyRead, UsesThePortBoxChoice)
{
    const struct
    {
        const char *portBox;
        int trackerPort;
    } cases[] = {{"COM3", 3}, {"", 1}, {"com3", 1}};
    for (const auto &c : cases) {
        WindowFixture f;
        FakeTracker tracker;
        tracker.nameAs(c.trackerPort, f.settings.file());
        f.questioner.answers = {true};
        f.open().setPortText(QLatin1String(c.portBox));
        QTest::mouseClick(f.find<QPushButton>("Command3"), Qt::LeftButton);
        ASSERT_TRUE(tracker.waitForBytes(10, seconds(2))) << c.portBox;
        EXPECT_EQ(tracker.received(), QByteArray("@EXIT@EXIT")) << c.portBox;
        EXPECT_EQ(ReadINI("RUDEdar", "par5", f.settings.file()), portName(c.trackerPort));
        EXPECT_EQ(f.programEnded, 1);
    }
}

TEST(ShutdownWithoutSettings, EndsOnYesWithoutSendingAnything)
{
    WindowFixture f;
    f.questioner.answers = {true};
    f.open();
    QTest::mouseClick(f.find<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(f.questioner.asked.size(), 1);
    EXPECT_EQ(f.programEnded, 1);
    EXPECT_FALSE(f.comm.isOpen());
}

} // namespace
