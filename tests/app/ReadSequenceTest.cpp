#include "FakeTracker.h"
#include "IniFile.h"
#include "ReceiveHandler.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;
using namespace std::chrono;

namespace {

QString attempt(int n)
{
    return QStringLiteral("Please restart RQ817......Connection %1/30Times......").arg(n);
}

// A tracker on COM1 that says nothing at all.
class SilentTracker : public ::testing::Test, public WindowFixture
{
protected:
    FakeTracker tracker;
    MainWindow *w = nullptr;

    void SetUp() override
    {
        tracker.nameAs(1, settings.file());
        w = &open();
        w->setPortText(QStringLiteral("COM1"));
    }
    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
};

// The read's pauses as the system's clock times them.
class SilentTrackerInRealTime : public SilentTracker
{
protected:
    void SetUp() override
    {
        clock = &systemClock;
        SilentTracker::SetUp();
    }
};

TEST_F(SilentTrackerInRealTime, AReadNobodyAnswersSendsThirtySetupsAndFails)
{
    click("readButton");
    const QByteArray received = tracker.received();
    EXPECT_EQ(received, QByteArray("@SETUP").repeated(30));
    ASSERT_EQ(comm.commands.size(), 30);
    for (int i = 1; i < comm.commands.size(); ++i)
        EXPECT_GT(comm.pauseBefore(i), milliseconds(500)) << "before attempt " << i + 1;
    // The tracker tool's words first, then what to do about it.
    EXPECT_EQ(w->status(), attempt(30) + QStringLiteral("\r\nConnection fails\r\nRestart the "
                                                        "tracker within 15 seconds of starting "
                                                        "the read, and check the cable and the "
                                                        "port."));
    EXPECT_EQ(button("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_TRUE(button("readButton")->isEnabled());
    EXPECT_TRUE(button("writeButton")->isEnabled());
    EXPECT_FALSE(comm.isOpen());
    EXPECT_TRUE(w->receiver().RxBuffer.isEmpty());
    EXPECT_EQ(readIniValue("RUDEdar", "par5", settings.file()), QStringLiteral("COM1"));
}

TEST_F(SilentTracker, StopDuringAttemptFiveEndsAtTheNextAttemptWithWriteStillDisabled)
{
    QTimer watch;
    bool stopped = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!stopped && tracker.received().count("@SETUP") >= 5) {
            stopped = true;
            EXPECT_EQ(button("readButton")->text(), QStringLiteral("Stop"));
            click("readButton");
        }
    });
    watch.start(20);
    click("readButton");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(tracker.received(), QByteArray("@SETUP").repeated(5));
    EXPECT_EQ(w->status(), attempt(6));
    EXPECT_EQ(button("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_TRUE(button("readButton")->isEnabled());
    EXPECT_FALSE(button("writeButton")->isEnabled());
    EXPECT_FALSE(comm.isOpen());
}

TEST_F(SilentTracker, APortPulledDuringAReadEndsItAndSaysSo)
{
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (tracker.received().count("@SETUP") >= 3) {
            watch.stop();
            tracker.unplug();
        }
    });
    watch.start(20);
    click("readButton");
    EXPECT_TRUE(w->status().startsWith(QLatin1String("COM1 (")) &&
                w->status().contains(QLatin1String("was lost")))
        << w->status().toStdString();
    EXPECT_EQ(tracker.received(), QByteArray("@SETUP").repeated(3));
    EXPECT_EQ(button("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_TRUE(button("readButton")->isEnabled());
    EXPECT_TRUE(button("writeButton")->isEnabled());
    EXPECT_FALSE(comm.isOpen());
}

TEST_F(SilentTracker, APortThatCannotBeOpenedEndsTheReadAndSaysWhy)
{
    w->setPortText(QStringLiteral("COM9"));
    click("readButton");
    EXPECT_TRUE(w->status().startsWith(QLatin1String("COM9 cannot be opened: ")))
        << w->status().toStdString();
    EXPECT_EQ(button("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_TRUE(button("readButton")->isEnabled());
    EXPECT_TRUE(button("writeButton")->isEnabled());
    EXPECT_TRUE(tracker.received().isEmpty());
}

// While a read runs the window holds still: typing and Load Default reach nothing,
// the progress bar counts the attempts, and afterwards every control has its own
// enabled state back (the alias list and CTCSS stay disabled, as start-up left them).
TEST_F(SilentTracker, TheSettingsHoldStillWhileAReadRuns)
{
    auto *callsign = find<QLineEdit>("callsignBox");
    auto *progress = find<QProgressBar>("progressBar");
    bool locked = false;
    int shown = -1;
    QTimer::singleShot(800, [&] {
        locked = !callsign->isEnabled() && !button("loadDefaultButton")->isEnabled() &&
                 !find<QComboBox>("portBox")->isEnabled();
        shown = progress->isVisible() ? progress->value() : -1;
        QTest::keyClicks(callsign, QStringLiteral("AB"));
        click("loadDefaultButton");
        click("readButton"); // Stop
    });
    click("readButton");
    EXPECT_TRUE(locked);
    EXPECT_GE(shown, 1);
    EXPECT_EQ(callsign->text(), QString());
    EXPECT_NE(w->status(), QStringLiteral("Default Load Successed"));
    EXPECT_TRUE(callsign->isEnabled());
    EXPECT_TRUE(button("loadDefaultButton")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("digiAliasList")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("ctcssBox")->isEnabled());
    EXPECT_FALSE(progress->isVisible());
}

// The controls a user can still work, by name: a disabled one looks locked.
QStringList usableControls(const MainWindow &w)
{
    QStringList usable;
    for (const QWidget *c : w.findChildren<QWidget *>()) {
        const bool control = qobject_cast<const QAbstractButton *>(c) ||
                             qobject_cast<const QLineEdit *>(c) ||
                             qobject_cast<const QComboBox *>(c);
        // The background button does nothing and takes no focus.
        if (control && c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus &&
            !qobject_cast<const QLineEdit *>(c->parentWidget()))
            usable << c->objectName();
    }
    usable.removeAll(QString()); // an editable list's own text field
    usable.sort();
    return usable;
}

// From the click on, through the read's first pause, its attempts, a write and Exit's
// question, only what still works is enabled: Stop during a read, Exit, the traffic.
TEST_F(SilentTracker, EveryControlButWhatStillWorksLooksLockedWhileASequenceRuns)
{
    click("loadDefaultButton"); // Write Config can be clicked
    const QStringList idle = usableControls(*w);
    ASSERT_TRUE(idle.contains(QLatin1String("writeButton")));
    ASSERT_TRUE(idle.contains(QLatin1String("callsignBox")));

    QStringList firstPause;
    QStringList reading;
    QTimer::singleShot(5, [&] { firstPause = usableControls(*w); });
    QTimer::singleShot(400, [&] {
        reading = usableControls(*w);
        click("readButton"); // Stop
    });
    click("readButton");
    const QStringList duringRead = {"exitButton", "readButton", "trafficButton"};
    EXPECT_EQ(firstPause, duringRead);
    EXPECT_EQ(reading, duringRead);
    QStringList after = usableControls(*w);
    EXPECT_EQ(after.removeAll(QStringLiteral("writeButton")), 0) << "a read stopped leaves it so";
    click("loadDefaultButton");
    EXPECT_EQ(usableControls(*w), idle) << "all back once it is over";

    QStringList writing;
    QObject::connect(find<QProgressBar>("progressBar"), &QProgressBar::valueChanged, w,
                     [&](int step) {
                         if (step == 5)
                             writing = usableControls(*w);
                     });
    click("writeButton");
    EXPECT_EQ(writing, QStringList({"exitButton", "trafficButton"}));
    EXPECT_EQ(usableControls(*w), idle);

    QStringList asking;
    questioner.whileAsking = [&] {
        asking = usableControls(*w);
    };
    questioner.answers = {false};
    click("exitButton");
    EXPECT_EQ(asking, QStringList({"exitButton", "trafficButton"})) << "its goodbye holds the port";
    EXPECT_EQ(usableControls(*w), idle);
}

TEST_F(SilentTracker, APortBoxThatDoesNotStartWithComIsReplacedByCom1)
{
    w->setPortText(QStringLiteral("com4"));
    QTimer::singleShot(700, [this] { click("readButton"); }); // Stop, once it runs
    click("readButton");
    EXPECT_EQ(w->portText(), QStringLiteral("COM1"));
    EXPECT_EQ(readIniValue("RUDEdar", "par5", settings.file()), QStringLiteral("COM1"));
    EXPECT_TRUE(tracker.received().startsWith("@SETUP"));
}

// A write takes the port box's choice as a read does, stored and then opened, with no
// read before it; a name with no device is said so, and nothing goes anywhere.
TEST_F(SilentTracker, AWriteToANameWithNoDeviceSaysSoAndSendsNothing)
{
    w->setPortText(QStringLiteral("COM9"));
    click("loadDefaultButton"); // Load Default enables Write Config
    click("writeButton");
    EXPECT_TRUE(w->status().startsWith(QLatin1String("COM9 cannot be opened: ")))
        << w->status().toStdString();
    EXPECT_EQ(readIniValue("RUDEdar", "par5", settings.file()), QStringLiteral("COM9"));
    EXPECT_TRUE(button("readButton")->isEnabled());
    EXPECT_TRUE(button("writeButton")->isEnabled());
    EXPECT_TRUE(tracker.received().isEmpty());
    EXPECT_FALSE(comm.isOpen());
}

// The file is a folder here, so it holds no [Ports] entry either: the read gets as far
// as opening the chosen port and says both why it failed and that the choice is lost.
TEST(ReadWithoutASettingsFile, ASettingsFileThatCannotBeWrittenStillTriesTheChosenPort)
{
    WindowFixture f;
    ASSERT_TRUE(QDir().mkpath(f.settings.file())); // a folder where the file should be
    MainWindow &w = f.open();
    QTest::mouseClick(f.find<QPushButton>("readButton"), Qt::LeftButton);
    EXPECT_TRUE(w.status().startsWith(QLatin1String("COM1 cannot be opened: No device is entered")))
        << w.status().toStdString();
    EXPECT_TRUE(
        w.status().endsWith(QStringLiteral("\r\n(COM1 could not be stored in %1: it is a folder.)")
                                .arg(f.settings.file())))
        << w.status().toStdString();
    EXPECT_EQ(f.find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_TRUE(f.find<QPushButton>("writeButton")->isEnabled());
    EXPECT_FALSE(f.comm.isOpen());
}

} // namespace
