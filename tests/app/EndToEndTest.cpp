// The program's real read and write over a pseudo-terminal to a tracker emulator
// that reads the wire on its own terms. Time is real here: each write lasts more
// than 4.6 s, so the cases are few and each checks much.
#include "ConfigFile.h"
#include "IniFile.h"
#include "LoadDefault.h"
#include "TrackerEmulator.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;
using namespace std::chrono;

namespace {

const QVector<int> WriteOrder = {1, 5, 2, 6, 4, 3, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const QVector<int> WritePauses = {200, 200, 200, 200, 200, 200, 200, 200, 500, 500,
                                  200, 200, 300, 200, 200, 200, 300, 200, 200};

QByteArray raw(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b += char(v);
    return b;
}

// A tracker set up with values whose wire forms are easy to get wrong.
TrackerModel trickyTracker()
{
    TrackerModel m = TrackerModel::factory();
    m.setValue(1, "AB1   ?");                       // a three-letter callsign, SSID 15
    m.setValue(3, "3");                             // UI Out
    m.setValue(7, "4");                             // Smart
    m.setValue(12, "13");                           // Digi Enable, WIDE1+WIDE2
    m.setValue(14, "1!}");                          // map fix on, -16 and 45
    m.setValue(15, "1!3035.00N/11417.00ErPHG1010"); // virtual GPS with 27 characters
    m.setValue(18, raw({10, 10, 13, 13, 0, 60, 1, 0, 2, 40, 0, 28, 0, 0}));
    return m;
}

class EndToEnd : public ::testing::Test, public WindowFixture
{
protected:
    std::unique_ptr<TrackerEmulator> tracker;
    MainWindow *w = nullptr;

    void start(const TrackerModel &model)
    {
        tracker = std::make_unique<TrackerEmulator>(model);
        tracker->port().nameAs(2, settings.file());
        w = &open();
        w->setPortText(QStringLiteral("COM2"));
    }
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Reads the tracker into the window, then forgets what the tracker received.
    void read()
    {
        click("readButton");
        ASSERT_TRUE(readSucceeded(w->status()));
        tracker->clear();
        comm.commands.clear();
    }

    QVector<TrackerEmulator::Arrival> writes() const
    {
        QVector<TrackerEmulator::Arrival> out;
        for (const auto &a : tracker->arrivals()) {
            if (a.command.kind == TrackerCommand::Kind::Write)
                out << a;
        }
        return out;
    }
    QVector<int> numbersWritten() const
    {
        QVector<int> numbers;
        for (const auto &a : writes())
            numbers << a.command.number;
        return numbers;
    }
};

TEST_F(EndToEnd, AReadFillsTheWindowWithTheTrackersSettings)
{
    TrackerModel model = trickyTracker();
    model.setVersion("A817T V2.3");
    start(model);
    click("readButton");

    const QVector<TrackerCommand> got = tracker->commands();
    ASSERT_GE(got.size(), 3);
    EXPECT_EQ(got.last().kind, TrackerCommand::Kind::Disp);
    EXPECT_EQ(got[got.size() - 2].kind, TrackerCommand::Kind::Setup);
    EXPECT_EQ(got[got.size() - 3].kind, TrackerCommand::Kind::Setup)
        << "the answer is seen one attempt late";

    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("AB1"));
    EXPECT_EQ(w->text(Field::Ssid), QStringLiteral("15"));
    EXPECT_EQ(w->state(Field::OutputMode), 2);
    EXPECT_EQ(w->text(Field::TransMode), QStringLiteral("Smart"));
    // Line 07 disables the delay for "Smart"; line 15, later, checks Virtual GPS,
    // whose rule enables it again.
    EXPECT_TRUE(w->isEnabled(Field::DelayTime));
    EXPECT_EQ(w->state(Field::DigiEnable), 1);
    EXPECT_FALSE(w->isEnabled(Field::DigiEnable)) << "greyed by the version, then set by its line";
    EXPECT_EQ(w->text(Field::DigiAlias), QStringLiteral("WIDE1+WIDE2"));
    EXPECT_EQ(w->text(Field::MapFixLon), QStringLiteral("-16"));
    EXPECT_EQ(w->text(Field::MapFixLat), QStringLiteral("45"));
    EXPECT_EQ(w->state(Field::VirtualGps), 1);
    EXPECT_EQ(w->text(Field::VirtualGpsPosition), QStringLiteral("!3035.00N/11417.00ErPHG1010"));
    EXPECT_EQ(w->text(Field::LowSpeed), QStringLiteral("1010"));
    EXPECT_EQ(w->text(Field::SlowRate), QStringLiteral("1313"));
    EXPECT_EQ(w->text(Field::FastRate), QStringLiteral("100"));
    EXPECT_EQ(w->text(Field::TurnTime), QStringLiteral("0"));
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_TRUE(find<QPushButton>("writeButton")->isEnabled());
    EXPECT_FALSE(comm.isOpen());
}

// The device is used as typed, under a COMn name of its own, the lowest free one.
TEST_F(EndToEnd, ADevicePathTypedIntoThePortBoxIsReadUnderItsNewName)
{
    tracker = std::make_unique<TrackerEmulator>(TrackerModel::factory());
    ASSERT_TRUE(writeIniValue("Ports", "COM1", "/dev/rq817-someone-else", settings.file()));
    w = &open();
    auto *port = find<QComboBox>("portBox");
    QTest::keyClicks(port, tracker->devicePath());
    click("readButton");
    EXPECT_TRUE(readSucceeded(w->status()));
    EXPECT_EQ(port->currentText(), QStringLiteral("COM2"));
    EXPECT_EQ(readIniValue("Ports", "COM2", settings.file()), tracker->devicePath());
    EXPECT_EQ(readIniValue("RUDEdar", "par5", settings.file()), QStringLiteral("COM2"));

    // A path that is no device is refused before anything is opened.
    comm.opens = 0;
    port->lineEdit()->clear();
    QTest::keyClicks(port, QStringLiteral("/dev/rq817-none"));
    click("readButton");
    EXPECT_EQ(w->status(), QStringLiteral("/dev/rq817-none does not exist."));
    EXPECT_EQ(port->currentText(), QStringLiteral("/dev/rq817-none"));
    EXPECT_EQ(comm.opens, 0);
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
}

TEST_F(EndToEnd, WritingBackWhatWasReadLeavesTheTrackerAsItWasWithEveryPauseMade)
{
    clock = &systemClock; // the pauses as the system's clock times them
    const TrackerModel before = trickyTracker();
    start(before);
    read();
    click("writeButton");

    EXPECT_EQ(w->status(), QStringLiteral("Write successful !"));
    EXPECT_EQ(numbersWritten(), WriteOrder);
    const auto sent = writes();
    for (const auto &a : sent)
        EXPECT_TRUE(a.command.complete) << a.command.printable().constData();
    ASSERT_EQ(comm.commands.size(), sent.size());
    for (int i = 1; i < sent.size(); ++i)
        EXPECT_GT(comm.pauseBefore(i), milliseconds(WritePauses[i - 1]))
            << "after command @" << sent[i - 1].command.number;
    const TrackerModel after = tracker->model();
    for (int line : TrackerModel::lineNumbers())
        EXPECT_EQ(after.value(line), before.value(line)) << "line " << line;
    EXPECT_TRUE(find<QPushButton>("readButton")->isEnabled());
    EXPECT_FALSE(comm.isOpen());
}

TEST_F(EndToEnd, LoadDefaultThenWriteGivesTheTrackerItsFactoryValues)
{
    clock = &systemClock; // timed against the write as it runs in real time
    start(trickyTracker());
    read();
    click("loadDefaultButton");
    // The window holds still while the write runs: Load Default, typing and Read
    // Config change nothing of what is sent or shown.
    bool lockedDuringWrite = false;
    QTimer::singleShot(1000, [&] {
        lockedDuringWrite = !find<QPushButton>("loadDefaultButton")->isEnabled() &&
                            !find<QPushButton>("openFileButton")->isEnabled() &&
                            !find<QLineEdit>("callsignBox")->isEnabled() &&
                            !find<QPushButton>("readButton")->isEnabled();
        click("loadDefaultButton");
        QTest::keyClicks(find<QLineEdit>("commentTextBox"), QStringLiteral("xyz"));
        click("readButton");
    });
    click("writeButton");
    EXPECT_TRUE(lockedDuringWrite);
    EXPECT_EQ(w->status(), QStringLiteral("Write successful !"));
    EXPECT_EQ(numbersWritten(), WriteOrder);

    const TrackerModel after = tracker->model();
    const TrackerModel factory = TrackerModel::factory();
    for (int line : TrackerModel::lineNumbers()) {
        if (line == 0 || line == 20)
            continue; // the version, and "Wait RX free", which Load Default leaves alone
        EXPECT_EQ(after.value(line), factory.value(line)) << "line " << line;
    }
    EXPECT_TRUE(find<QPushButton>("loadDefaultButton")->isEnabled());
    EXPECT_TRUE(find<QLineEdit>("callsignBox")->isEnabled());
    EXPECT_EQ(w->text(Field::CommentText), QStringLiteral("144.640MHz"));
}

// Every check runs before the first command: a refused write leaves the tracker as it
// was, whichever value it refuses.
TEST_F(EndToEnd, EachFailedCheckLeavesTheTrackerUntouched)
{
    start(TrackerModel::factory());
    read();
    const struct
    {
        const char *name;
        Field field;
        const char *value;
        const char *status;
    } cases[] = {
        {"callsign of two", Field::Callsign, "AB", "Callsigh must be more than three character"},
        {"delay time of two", Field::DelayTime, "15",
         "Write Error , Delay Time Value Must be 0000-9999 ."},
        {"longitude 46", Field::MapFixLon, "46",
         "Write Error , Longitude And Latitude Value Must be -45 ---45 Between"},
        {"frequency of seven", Field::Frequency, "144.640",
         "Write Error , Tx/Rx Value Must be xxx.xxxx ."},
        {"SSID no number", Field::Ssid, "x", "Write Error , SSID Value Must be 0-15 ."},
        {"SSID 16", Field::Ssid, "16", "Write Error , SSID Value Must be 0-15 ."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        click("loadDefaultButton");
        w->setText(c.field, QLatin1String(c.value));
        tracker->clear();
        comm.commands.clear();
        comm.opens = 0;
        click("writeButton");
        EXPECT_EQ(w->status(), QLatin1String(c.status));
        EXPECT_TRUE(tracker->port().received().isEmpty());
        EXPECT_TRUE(comm.commands.isEmpty());
        EXPECT_EQ(comm.opens, 0); // not even the control lines moved
        EXPECT_TRUE(find<QPushButton>("readButton")->isEnabled());
        EXPECT_TRUE(find<QPushButton>("writeButton")->isEnabled());
        EXPECT_FALSE(comm.isOpen());
    }
}

// Cloning one tracker's settings to another: read the first, pick the second in the
// port box, write. Every command reaches the second; the first hears nothing more.
TEST_F(EndToEnd, AWriteGoesToThePortPickedAfterTheRead)
{
    start(trickyTracker());
    TrackerEmulator second(TrackerModel::factory());
    second.port().nameAs(3, settings.file());
    read();
    auto *port = find<QComboBox>("portBox");
    port->lineEdit()->selectAll();
    QTest::keyClicks(port, QStringLiteral("COM3"));
    click("writeButton");

    EXPECT_EQ(w->status(), QStringLiteral("Write successful !"));
    EXPECT_TRUE(tracker->port().received().isEmpty());
    EXPECT_EQ(second.commands().size(), 19);
    const TrackerModel source = tracker->model();
    const TrackerModel copy = second.model();
    for (int line : TrackerModel::lineNumbers().mid(1)) // all but the version
        EXPECT_EQ(copy.value(line), source.value(line)) << "line " << line;
    EXPECT_EQ(port->currentText(), QStringLiteral("COM3"));
    EXPECT_EQ(readIniValue("RUDEdar", "par5", settings.file()), QStringLiteral("COM3"));
    EXPECT_FALSE(comm.isOpen());
}

// A file opened in a fresh window is written at once: no read first, no handshake.
TEST_F(EndToEnd, AFileOpenedInAFreshWindowIsWrittenAtOnce)
{
    ConfigFile file;
    loadDefaults(file.settings);
    file.settings.setText(Field::Callsign, QStringLiteral("CLONE"));
    const QString path = settings.folder() + QStringLiteral("/clone.json");
    ASSERT_FALSE(writeConfigFile(path, file));
    start(TrackerModel::factory());
    files.nextFile = path;
    click("openFileButton");
    click("writeButton");

    EXPECT_EQ(w->status(), QStringLiteral("Write successful !"));
    const QVector<TrackerCommand> commands = tracker->commands();
    ASSERT_EQ(commands.size(), 19);
    EXPECT_EQ(commands.first().kind, TrackerCommand::Kind::Write);
    EXPECT_TRUE(tracker->model().value(1).startsWith("CLONE "));
    EXPECT_EQ(readIniValue("RUDEdar", "par5", settings.file()), QStringLiteral("COM2"));
}

// One answer acknowledges a write, as does a tracker that answers every command; one
// that answered the first nine commands and fell silent leaves a write that failed,
// and what the tracker may now hold is said.
TEST_F(EndToEnd, AWriteIsAcknowledgedOnlyByATrackerThatKeptAnswering)
{
    const struct
    {
        const char *name;
        std::function<void(TrackerModel &)> tracker;
        const char *status;
    } cases[] = {
        {"no answer", [](TrackerModel &m) { m.setAcknowledges(false); },
         "Write failure , Please try again !"},
        {"answers up to command 9", [](TrackerModel &m) { m.setAcknowledgesUpTo(9); },
         "Write failure: the tracker stopped answering after command 9 of 19.\r\n"
         "The tracker may hold a mix of old and new settings; writing again mends it."},
        {"one answer, to the last command", [](TrackerModel &m) { m.setAcknowledgesOnly(20); },
         "Write successful !"},
        {"one answer, to the first command", [](TrackerModel &m) { m.setAcknowledgesOnly(1); },
         "Write successful !"},
        {"an answer to every command", [](TrackerModel &) {}, "Write successful !"},
    };
    start(TrackerModel::factory());
    read();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tracker->edit([&](TrackerModel &m) {
            m = TrackerModel::factory();
            c.tracker(m);
        });
        tracker->clear();
        click("writeButton");
        EXPECT_EQ(numbersWritten(), WriteOrder);
        EXPECT_EQ(w->status(), QString::fromUtf8(c.status));
    }
}

} // namespace
