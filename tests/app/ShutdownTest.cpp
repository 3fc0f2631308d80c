#include "Shutdown.h"
#include "FakeTracker.h"
#include "IniFile.h"
#include "Interrupt.h"
#include "WindowFixture.h"

#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>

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
            writeCommSettings(settings.file(), "COM3", "9600", "1", "n", "8", "0", "2048", "2048"));
        open();
    }

    void clickExit() { QTest::mouseClick(find<QPushButton>("exitButton"), Qt::LeftButton); }
};

// The pauses before each "@EXIT" as the system's clock times them, and a read or a
// write that a timer interrupts as it runs.
class ShutdownInRealTime : public Shutdown
{
protected:
    void SetUp() override
    {
        clock = &systemClock;
        Shutdown::SetUp();
    }
};

TEST_F(ShutdownInRealTime, ExitAnsweredYesSendsTwoExitsMoreThan200msApartAndEndsWithoutAskingAgain)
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
    QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);

    expectEndsWithTwoExits(tracker, "@SETUP");
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(comm.isOpen());
}

// Closing during a read stops the read first; the question comes once it has ended.
// The close comes while the third "@SETUP" is on its way, as a click can, for a send
// dispatches events: that one goes out whole, and nothing after it.
TEST_F(Shutdown, ExitDuringAReadOrClosingDuringOneStopsTheReadFirst)
{
    questioner.answers = {false};
    window->setPortText(QStringLiteral("COM3"));
    qsizetype setupsWhenClosed = -1;
    bool closedWhileSending = false;
    comm.beginning = [&](int command) {
        if (command != 2)
            return;
        QTimer::singleShot(0, [&] {
            closedWhileSending = comm.commands.last().done == comm.commands.last().begun;
            EXPECT_FALSE(window->close());
            setupsWhenClosed = comm.commands.size();
            EXPECT_TRUE(questioner.asked.isEmpty());
        });
    };
    QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);

    EXPECT_TRUE(closedWhileSending) << "the close was to come during the send";
    EXPECT_EQ(questioner.asked, QStringList({"Are you Exit ?"}));
    EXPECT_EQ(setupsWhenClosed, 3);
    EXPECT_EQ(comm.commands.size(), setupsWhenClosed) << "nothing sent after closing";
    ASSERT_TRUE(tracker.waitForBytes(int(6 * setupsWhenClosed), seconds(2)));
    EXPECT_EQ(tracker.received(), QByteArray("@SETUP").repeated(setupsWhenClosed));
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_EQ(window->status(), ConnectionText);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(programEnded, 0);
}

// Exit and closing never cut a write: the status line says that they wait, all 19
// commands go out, and only then comes the question, with the write's result still
// in view. A write needs no read before it.
TEST_F(ShutdownInRealTime, ExitDuringAWriteAndClosingDuringOneWaitForItsEndThenAsk)
{
    const struct
    {
        const char *name;
        std::function<void()> ask;
        const char *waiting;
        const char *question;
        bool answer;
    } cases[] = {
        {"closing answered No", [this] { EXPECT_FALSE(window->close()); },
         "Closing waits for the write to end.", "Are you Exit ?", false},
        {"Exit answered Yes", [this] { clickExit(); }, "Exit waits for the write to end.",
         "Areyou EXIT) ?", true},
    };
    window->setPortText(QStringLiteral("COM3"));
    QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tracker.clearReceived();
        comm.commands.clear();
        questioner.asked.clear();
        questioner.answers = {c.answer};
        QString shownWhileWaiting;
        QStringList askedWhileWriting;
        QTimer::singleShot(1000, [&] { // during the write's pauses
            c.ask();
            shownWhileWaiting = window->status();
            askedWhileWriting = questioner.asked;
        });
        QTest::mouseClick(find<QPushButton>("writeButton"), Qt::LeftButton);

        EXPECT_EQ(shownWhileWaiting, QStringLiteral("Writing ...... \r\n") + c.waiting);
        EXPECT_TRUE(askedWhileWriting.isEmpty());
        EXPECT_EQ(questioner.asked, QStringList({QLatin1String(c.question)}));
        QByteArrayList sent;
        for (const auto &command : comm.commands)
            sent << command.bytes.left(3);
        ASSERT_GE(sent.size(), 19);
        EXPECT_EQ(sent.first(), QByteArray("@01"));
        EXPECT_EQ(sent[18], QByteArray("@20")) << "the write ran to its end";
        EXPECT_EQ(window->status(),
                  QStringLiteral("Write failure , Please try again !\r\n") + ConnectionText);
        EXPECT_FALSE(comm.isOpen());
        EXPECT_EQ(programEnded, c.answer ? 1 : 0);
    }
    expectEndsWithTwoExits(tracker, "@01");
    EXPECT_EQ(comm.commands.size(), 21);
}

// SIGTERM, SIGHUP or Ctrl+C in the terminal ends the program at once, as whoever sent
// it wants: a running read or write is stopped with its port closed, nothing is asked
// and no "@EXIT" goes out. Wired as the program wires it.
TEST_F(ShutdownInRealTime, ASignalStopsAReadOrAWriteAndEndsWithoutAQuestion)
{
    const struct
    {
        const char *name;
        const char *button;
        int signal;
    } cases[] = {
        {"SIGTERM in a write", "writeButton", SIGTERM},
        {"SIGHUP in a read", "readButton", SIGHUP},
    };
    window->setPortText(QStringLiteral("COM3"));
    QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tracker.clearReceived();
        comm.commands.clear();
        programEnded = 0;
        const InterruptWatch watch([this](int) { window->endOnSignal(); });
        bool openWhenSignalled = false;
        QTimer::singleShot(1000, [&] { // during the sequence's pauses
            openWhenSignalled = comm.isOpen();
            ::raise(c.signal);
        });
        QTest::mouseClick(find<QPushButton>(c.button), Qt::LeftButton);

        EXPECT_TRUE(openWhenSignalled);
        EXPECT_EQ(watch.signal(), c.signal);
        EXPECT_EQ(programEnded, 1);
        EXPECT_FALSE(comm.isOpen());
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(questioner.asked.isEmpty());
        EXPECT_LT(comm.commands.size(), 19) << "the write was stopped";
        EXPECT_FALSE(tracker.received().contains("@EXIT"));
        window->show();
    }
}

// Exit within the read's first pause stops the read before anything is opened.
TEST_F(ShutdownInRealTime, ExitJustAfterReadConfigStopsTheReadBeforeItBegins)
{
    questioner.answers = {false};
    window->setPortText(QStringLiteral("COM3"));
    QTimer::singleShot(20, [this] { clickExit(); });
    QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);
    EXPECT_EQ(questioner.asked, QStringList({"Areyou EXIT) ?"}));
    EXPECT_EQ(comm.opens, 1) << "the exit's own opening only";
    EXPECT_TRUE(tracker.received().isEmpty());
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(programEnded, 0);
}

// With no port stored and none used in this run, the user never chose a device to
// tell: Exit and closing ask their question and open nothing, whatever the port box
// shows.
TEST(ShutdownBeforeAnyPortIsChosen, AsksAndOpensNothing)
{
    for (const char *portBox : {"COM3", "", "com3"}) {
        SCOPED_TRACE(portBox);
        WindowFixture f;
        FakeTracker tracker;
        tracker.nameAs(3, f.settings.file());
        tracker.nameAs(1, f.settings.file());
        f.questioner.answers = {false, true};
        f.open().setPortText(QLatin1String(portBox));
        EXPECT_FALSE(f.window->close());
        QTest::mouseClick(f.find<QPushButton>("exitButton"), Qt::LeftButton);
        EXPECT_EQ(f.questioner.asked, QStringList({"Are you Exit ?", "Areyou EXIT) ?"}));
        EXPECT_EQ(f.programEnded, 1);
        EXPECT_EQ(f.comm.opens, 0);
        EXPECT_TRUE(tracker.received().isEmpty());
        EXPECT_TRUE(readIniValue("RUDEdar", "par5", f.settings.file()).isEmpty());
    }
}

// A read or write whose port choice could not be stored still used a port the user
// chose: the exit tells that one.
TEST(ShutdownWithAChoiceNotStored, TellsThePortThisRunUsed)
{
    TempSettings settings;
    FakeTracker tracker;
    tracker.nameAs(3, settings.file());
    StampedComm comm([&](int n) { return portEntry(n, settings.file()); });
    ScriptedQuestioner questioner;
    questioner.answers = {true};
    FastClock clock;
    EXPECT_TRUE(
        runShutdown({comm, settings.file(), {}, questioner, commSettingsFor("COM3"), clock, {}},
                    exitQuestion()));
    ASSERT_TRUE(tracker.waitForBytes(10, seconds(2)));
    EXPECT_EQ(tracker.received(), QByteArray("@EXIT@EXIT"));
    EXPECT_FALSE(comm.isOpen());
}

// Another window or rq817ctl stored another tracker's port since: the tracker this
// run talked to is the one told.
TEST(ShutdownWithAChoiceNotStored, TellsThePortThisRunUsedBeforeOneStoredSince)
{
    TempSettings settings;
    FakeTracker ours;
    FakeTracker theirs;
    ours.nameAs(3, settings.file());
    theirs.nameAs(4, settings.file());
    ASSERT_TRUE(storePortChoice(settings.file(), QStringLiteral("COM4")));
    StampedComm comm([&](int n) { return portEntry(n, settings.file()); });
    ScriptedQuestioner questioner;
    questioner.answers = {true};
    FastClock clock;
    EXPECT_TRUE(
        runShutdown({comm, settings.file(), {}, questioner, commSettingsFor("COM3"), clock, {}},
                    exitQuestion()));
    ASSERT_TRUE(ours.waitForBytes(10, seconds(2)));
    EXPECT_EQ(ours.received(), QByteArray("@EXIT@EXIT"));
    EXPECT_TRUE(theirs.received().isEmpty());
}

TEST(ShutdownWithoutSettings, EndsOnYesWithoutSendingAnything)
{
    WindowFixture f;
    f.questioner.answers = {true};
    f.open();
    QTest::mouseClick(f.find<QPushButton>("exitButton"), Qt::LeftButton);
    EXPECT_EQ(f.questioner.asked.size(), 1);
    EXPECT_EQ(f.programEnded, 1);
    EXPECT_FALSE(f.comm.isOpen());
}

} // namespace
