// The read and write sequences without a window: a plain settings record, a recorded
// view and the program's own serial component, talking to a tracker emulator on a
// pseudo-terminal. On the fast clock but where a test times itself against a sequence
// running in real time.
#include "FastClock.h"
#include "IniFile.h"
#include "LoadDefault.h"
#include "OpenWatch.h"
#include "PortNames.h"
#include "PortStore.h"
#include "QtPrinters.h"
#include "ReceiveHandler.h"
#include "ReplyDecoder.h"
#include "SequenceView.h"
#include "SessionTexts.h"
#include "StampedComm.h"
#include "TempSettings.h"
#include "TrackerCore.h"
#include "TrackerEmulator.h"
#include "TrackerSettings.h"
#include "WriteCommands.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;
using namespace std::chrono;

namespace {

// Also notes every step of progress and every lock, in order.
class LoggingView : public RecordedSequenceView
{
public:
    QVector<QPair<int, int>> progressLog;
    QVector<bool> lockLog;

    void sessionEvent(const SessionEvent &event) override
    {
        RecordedSequenceView::sessionEvent(event);
        if (const auto steps = sessionTexts::progress(event))
            progressLog << *steps;
    }
    void setSettingsLocked(bool locked) override
    {
        RecordedSequenceView::setSettingsLocked(locked);
        lockLog << locked;
    }
};

// The program's serial component, made to stall from the nth send on: the device
// takes no more bytes while the port stays open.
class StallingComm : public StampedComm
{
public:
    using StampedComm::StampedComm;

    // Takes `n` more sends, then stalls.
    void stallAfter(int n)
    {
        sends = 0;
        stallFrom = n;
    }

    bool send(const QByteArray &bytes) override
    {
        if (beforeSend)
            std::exchange(beforeSend, nullptr)();
        if (stallFrom >= 0 && sends++ >= stallFrom)
            return false;
        return StampedComm::send(bytes);
    }

    // Runs once, as the next send begins.
    std::function<void()> beforeSend;
    QString errorString() const override
    {
        return stallFrom >= 0 && sends > stallFrom ? Stalled : StampedComm::errorString();
    }

    static inline const QString Stalled = QStringLiteral("COM2 did not send what it was given.");

private:
    int stallFrom = -1;
    int sends = 0;
};

// The session gets a settings file of its own, away from the one the environment
// points at, which must stay untouched. The tracker is entered as COM2 in a ports
// file that the serial component reads.
class Session : public ::testing::Test
{
protected:
    TempSettings environment;
    QTemporaryDir own;
    QString file = own.path() + QStringLiteral("/own.ini");
    QString portsFile = file;
    TrackerEmulator tracker;
    StallingComm comm{[this](int n) {
        return portEntry(n, portsFile);
    }};
    TrackerSettings settings;
    RecordedReceiveView receiveView;
    LoggingView view;
    // Pauses that take next to no time, but for tests timed against a sequence
    // running in real time.
    FastClock fastClock;
    SystemClock systemClock;
    Clock *clock = &fastClock;
    std::unique_ptr<TrackerCore> core;
    TrackerSession *session = nullptr;

    void start()
    {
        tracker.port().nameAs(2, portsFile);
        core = std::make_unique<TrackerCore>(comm, settings, view, receiveView, file, *clock);
        session = &core->session();
        view.setPortText(QStringLiteral("COM2"));
    }

    void read()
    {
        ASSERT_EQ(session->readClicked().outcome, Outcome::Done);
        ASSERT_EQ(view.status(), QStringLiteral("Connection is successful\r\nRead successfully"));
    }
};

TEST_F(Session, ReadsThroughTheSettingsFileItWasGiven)
{
    start();
    read();
    EXPECT_EQ(readIniValue(QStringLiteral("RUDEdar"), QStringLiteral("par5"), file),
              QStringLiteral("COM2"));
    EXPECT_FALSE(QFile::exists(portStorePath()));
    EXPECT_EQ(settings.text(Field::Callsign), QStringLiteral("NOCALL"));
}

// The port is opened from the reading that stored the choice: the settings file is read
// once for a read and once for a write, the device of COM2 included.
TEST_F(Session, ASequenceReadsTheSettingsFileOnceToOpenItsPort)
{
    tracker.port().nameAs(2, file);
    ASSERT_TRUE(storePortChoice(file, QStringLiteral("COM2"))); // nothing for the read to change
    TrackerCore own(settings, view, receiveView, file, *clock);
    view.setPortText(QStringLiteral("COM2"));
    OpenWatch watch(file);
    ASSERT_TRUE(watch.watching());
    ASSERT_EQ(own.read().outcome, Outcome::Done) << view.status().toStdString();
    EXPECT_EQ(watch.opens(), 1);
    ASSERT_EQ(own.write().outcome, Outcome::Done) << view.status().toStdString();
    EXPECT_EQ(watch.opens(), 2);
}

TEST_F(Session, ASettingsFileThatCannotBeWrittenStillReadsTheChosenPort)
{
    portsFile = own.path() + QStringLiteral("/ports.ini");
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
    start();
    session->readClicked();
    EXPECT_EQ(view.status(), QStringLiteral("Connection is successful\r\nRead successfully\r\n"
                                            "(COM2 could not be stored in %1: it is a folder.)")
                                 .arg(file));
    EXPECT_EQ(settings.text(Field::Callsign), QStringLiteral("NOCALL"));
    EXPECT_TRUE(view.writeEnabled());
}

TEST_F(Session, AReadCountsItsAttemptsAndLocksTheSettingsWhileItRuns)
{
    start();
    read();
    ASSERT_GE(view.progressLog.size(), 3);
    EXPECT_EQ(view.progressLog.first(), qMakePair(1, 30));
    EXPECT_EQ(view.progressLog[1], qMakePair(2, 30));
    const QVector<QPair<int, int>> end = {{30, 30}, {0, 0}};
    EXPECT_EQ(view.progressLog.mid(view.progressLog.size() - 2), end);
    EXPECT_EQ(view.lockLog, QVector<bool>({true, false}));
}

// The first value that fails decides the text, in the order the checks are made,
// and the tracker hears nothing: the port is not even opened.
TEST_F(Session, EveryCheckRunsBeforeTheFirstCommandInItsOrder)
{
    start();
    read();
    const struct
    {
        const char *name;
        QVector<QPair<Field, const char *>> values;
        const char *status;
        Field refused;
    } cases[] = {
        {"callsign before frequency",
         {{Field::Frequency, "1"}, {Field::Callsign, "AB"}},
         "Callsigh must be more than three character",
         Field::Callsign},
        {"delay time before map fix",
         {{Field::MapFixLat, "-46"}, {Field::DelayTime, "12345"}},
         "Write Error , Delay Time Value Must be 0000-9999 .",
         Field::DelayTime},
        {"latitude, rounded as it is sent",
         {{Field::MapFixLat, "45.6"}},
         "Write Error , Longitude And Latitude Value Must be -45 ---45 Between",
         Field::MapFixLat},
        {"map fix that is no number",
         {{Field::MapFixLon, "x"}},
         "Write Error , Longitude And Latitude Value Must be -45 ---45 Between",
         Field::MapFixLon},
        {"frequency before SSID",
         {{Field::Ssid, "x"}, {Field::Frequency, "144.64000"}},
         "Write Error , Tx/Rx Value Must be xxx.xxxx .",
         Field::Frequency},
        {"SSID before smart beaconing",
         {{Field::TurnTime, ""}, {Field::Ssid, "300"}},
         "Write Error , SSID Value Must be 0-15 .",
         Field::Ssid},
        {"an emptied smart-beaconing box",
         {{Field::TurnTime, ""}},
         "Write Error , Turn time Value Must be 0-999 .",
         Field::TurnTime},
        {"a character no byte carries",
         {{Field::StatusText, "5 \u20ac"}},
         "Write Error , Status Text holds a character the tracker cannot take .",
         Field::StatusText},
        {"an empty symbol",
         {{Field::SymbolCode, ""}},
         "Write Error , Overlay Value Must be one character .",
         Field::SymbolCode},
        {"a frequency of eight digits",
         {{Field::Frequency, "14480000"}},
         "Write Error , Tx/Rx Value Must be xxx.xxxx .",
         Field::Frequency},
        {"a frequency with its point out of place",
         {{Field::Frequency, "1448.000"}},
         "Write Error , Tx/Rx Value Must be xxx.xxxx .",
         Field::Frequency},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        loadDefaults(settings);
        for (const auto &[field, value] : c.values)
            settings.setText(field, QString::fromUtf8(value));
        tracker.clear();
        comm.opens = 0;
        const SequenceResult result = session->writeClicked();
        EXPECT_EQ(result.outcome, Outcome::CheckFailed);
        EXPECT_EQ(result.field, c.refused);
        EXPECT_EQ(view.status(), QString::fromUtf8(c.status));
        EXPECT_EQ(comm.opens, 0);
        EXPECT_TRUE(tracker.port().received().isEmpty());
        EXPECT_TRUE(view.readEnabled());
        EXPECT_TRUE(view.writeEnabled());
        EXPECT_FALSE(view.settingsLocked());
    }
}

TEST_F(Session, AWriteCountsItsNineteenCommands)
{
    start();
    read();
    loadDefaults(settings);
    view.progressLog.clear();
    view.lockLog.clear();
    tracker.clear();
    EXPECT_EQ(session->writeClicked().outcome, Outcome::Done);
    EXPECT_EQ(view.status(), QStringLiteral("Write successful !"));
    QVector<QPair<int, int>> expected;
    for (int i = 0; i <= 19; ++i)
        expected << qMakePair(i, 19);
    expected << qMakePair(0, 0);
    EXPECT_EQ(view.progressLog, expected);
    EXPECT_EQ(view.lockLog, QVector<bool>({true, false}));
    EXPECT_EQ(tracker.commands().size(), 19);
}

} // namespace

namespace {

// A tracker that answers every command a little later than the pause after it still
// answers up to the end: its last answers come during the last pauses, or after the
// port has closed.
TEST_F(Session, ATrackerThatAnswersEachCommandLateHasAcknowledged)
{
    clock = &systemClock;
    start();
    loadDefaults(settings);
    tracker.setAnswerDelay(milliseconds(350));
    EXPECT_EQ(session->writeClicked().outcome, Outcome::Done);
    EXPECT_EQ(view.status(), QStringLiteral("Write successful !"));
}

// An "OK" that reached the program during the read acknowledges nothing written.
TEST_F(Session, OnlyAnAcknowledgementDuringTheWriteCountsAsSuccess)
{
    clock = &systemClock;
    start();
    tracker.edit([](TrackerModel &m) { m.setAcknowledges(false); });
    QTimer::singleShot(600, [this] { tracker.port().send("OK\r\n"); });
    read();
    ASSERT_TRUE(core->receiver().WriteAck);
    loadDefaults(settings);
    EXPECT_EQ(session->writeClicked().outcome, Outcome::NotAcknowledged);
    EXPECT_EQ(view.status(), QStringLiteral("Write failure , Please try again !"));
}

} // namespace

namespace {

// The tracker answers "@DISP" itself, line by line with a pause after each. The lines
// go out from a thread of the test's own, started and joined on the test's thread;
// the emulator's thread only tells it, through state both share, that "@DISP" came.
class SlowReply : public Session
{
protected:
    struct Asked
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool disp = false;
        bool ending = false;
    };
    std::shared_ptr<Asked> asked;
    std::thread sender;

    void replyWith(QByteArrayList lines, milliseconds gap)
    {
        endSender();
        tracker.edit([](TrackerModel &m) { m.setRepliesToDisp(false); });
        asked = std::make_shared<Asked>();
        tracker.setObserver([asked = asked](const TrackerEmulator::Arrival &a) {
            if (a.command.kind != TrackerCommand::Kind::Disp)
                return;
            const std::lock_guard lock(asked->mutex);
            asked->disp = true;
            asked->changed.notify_all();
        });
        sender = std::thread([this, asked = asked, lines, gap] {
            {
                std::unique_lock lock(asked->mutex);
                asked->changed.wait(lock, [&] { return asked->disp || asked->ending; });
                if (!asked->disp)
                    return;
            }
            for (const QByteArray &line : lines) {
                tracker.port().send(line);
                std::this_thread::sleep_for(gap);
            }
        });
    }
    // A reply under way is sent to its end; one never asked for is not sent at all.
    void endSender()
    {
        if (!sender.joinable())
            return;
        {
            const std::lock_guard lock(asked->mutex);
            asked->ending = true;
            asked->changed.notify_all();
        }
        sender.join();
    }
    void TearDown() override
    {
        tracker.setObserver({});
        endSender();
    }

    static QByteArrayList replyLines(std::initializer_list<int> leftOut = {})
    {
        const TrackerModel model;
        QByteArrayList lines;
        for (int n : TrackerModel::lineNumbers()) {
            if (std::find(leftOut.begin(), leftOut.end(), n) == leftOut.end())
                lines << QByteArray::number(n).rightJustified(2, '0') + ' ' + model.value(n) +
                             "\r\n";
        }
        return lines;
    }
};

TEST_F(SlowReply, AReplyStillArrivingAfterHalfASecondIsNotCutOff)
{
    replyWith(replyLines(), milliseconds(60)); // about 1.2 s in all
    clock = &systemClock;
    start();
    settings.setState(Field::WaitRxFree, 1);
    read();
    EXPECT_EQ(settings.state(Field::WaitRxFree), 0); // the last line, "20"
}

TEST_F(SlowReply, MissingLinesAreNamed)
{
    const struct
    {
        const char *name;
        QByteArrayList lines;
        const char *verdict;
        QList<int> missing;
    } cases[] = {
        {"no reply at all",
         {},
         "No settings came from the tracker.",
         QList<int>(std::begin(ReplyLineNumbers), std::end(ReplyLineNumbers))},
        {"two lines missing",
         replyLines({19, 20}),
         "Read incomplete: lines 19 and 20 did not come.",
         {19, 20}},
        {"the version line missing",
         replyLines({0}),
         "Read incomplete: line 00 did not come.",
         {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        replyWith(c.lines, milliseconds(1));
        if (!session)
            start();
        const SequenceResult result = session->readClicked();
        EXPECT_EQ(result.outcome, Outcome::ReplyIncomplete);
        EXPECT_EQ(result.missingLines, c.missing);
        EXPECT_EQ(view.status(),
                  QStringLiteral("Connection is successful\r\n") + QLatin1String(c.verdict));
    }
}

} // namespace

namespace {

// A device that stops taking bytes ends the sequence with the port's own words;
// nothing after the stalled command is tried.
TEST_F(Session, ASendThatStallsEndsTheSequenceSayingSo)
{
    start();
    read();
    loadDefaults(settings);
    tracker.clear();
    comm.commands.clear();
    comm.stallAfter(3);
    EXPECT_EQ(session->writeClicked().outcome, Outcome::PortStalled);
    EXPECT_EQ(view.status(), QStringLiteral("Write cut short: COM2 stopped taking bytes.\r\n") +
                                 sessionTexts::partlyWrittenText());
    EXPECT_EQ(comm.commands.size(), 3);
    EXPECT_FALSE(comm.isOpen());
    EXPECT_TRUE(view.writeEnabled());
    EXPECT_FALSE(view.settingsLocked());

    EXPECT_EQ(session->readClicked().outcome, Outcome::PortStalled);
    EXPECT_EQ(view.status(), StallingComm::Stalled);
    EXPECT_EQ(view.readCaption(), QStringLiteral("Read Config"));
    EXPECT_FALSE(comm.isOpen());
}

} // namespace

namespace {

TEST_F(Session, APortThatCannotBeUsedIsReportedAsSuch)
{
    start();
    loadDefaults(settings);
    for (const char *port : {"COM9" /* no device entered */, "/dev/rq817-none"}) {
        SCOPED_TRACE(port);
        view.setPortText(QLatin1String(port));
        EXPECT_EQ(session->readClicked().outcome, Outcome::PortUnavailable);
        view.setPortText(QLatin1String(port));
        const SequenceResult write = session->writeClicked();
        EXPECT_EQ(write.outcome, Outcome::PortUnavailable);
        EXPECT_FALSE(write.partlyWritten);
        EXPECT_FALSE(view.status().contains(sessionTexts::partlyWrittenText()));
        EXPECT_TRUE(view.writeEnabled());
    }
    EXPECT_EQ(view.status(), QStringLiteral("/dev/rq817-none does not exist."));
    EXPECT_TRUE(tracker.port().received().isEmpty());
}

// The write goes to the port the view shows now, not to the one read last, and needs
// no read before it: the tracker read is left alone.
TEST_F(Session, AWriteGoesToThePortShownNotToTheOneRead)
{
    TrackerEmulator second;
    second.port().nameAs(3, portsFile);
    start();
    read();
    tracker.clear();
    loadDefaults(settings);
    settings.setText(Field::Callsign, QStringLiteral("SECOND"));
    view.setPortText(QStringLiteral("COM3"));
    EXPECT_EQ(session->writeClicked().outcome, Outcome::Done);
    EXPECT_EQ(view.status(), QStringLiteral("Write successful !"));
    EXPECT_TRUE(tracker.port().received().isEmpty());
    EXPECT_EQ(second.commands().size(), 19);
    EXPECT_EQ(second.model().value(1), QByteArray("SECOND9"));
    EXPECT_EQ(second.port().lineSettings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(readIniValue(QStringLiteral("RUDEdar"), QStringLiteral("par5"), file),
              QStringLiteral("COM3"));
    EXPECT_EQ(session->portUsed()->port, QStringLiteral("COM3"));
}

// A core that has never read writes at once, to a port named or typed as a device.
TEST_F(Session, AFreshCoreWritesAtOnce)
{
    start();
    loadDefaults(settings);
    for (const QString &port : {QStringLiteral("COM2"), tracker.devicePath()}) {
        SCOPED_TRACE(port.toStdString());
        tracker.clear();
        view.setPortText(port);
        EXPECT_EQ(session->writeClicked().outcome, Outcome::Done);
        EXPECT_EQ(view.status(), QStringLiteral("Write successful !"));
        EXPECT_EQ(view.portText(), QStringLiteral("COM2"));
        const QVector<TrackerCommand> commands = tracker.commands();
        ASSERT_EQ(commands.size(), 19);
        EXPECT_EQ(commands.first().kind, TrackerCommand::Kind::Write) << "no handshake first";
    }
}

// A write cut after its first command says that the tracker may hold a mix of old and
// new settings; one that ends before it says nothing of the kind.
TEST_F(Session, AWriteCutShortSaysWhatTheTrackerMayHold)
{
    start();
    loadDefaults(settings);
    const struct
    {
        const char *name;
        std::function<void()> during; // 700 ms into the write; the unplug comes last
        Outcome outcome;
        QString cause;
    } cases[] = {
        {"the port closed under it", [this] { comm.close(); }, Outcome::Stopped,
         QStringLiteral("Write stopped: the port was closed.")},
        // The loss is seen inside the send, where the port's events wait until it ends.
        {"the device unplugged as a command goes out",
         [this] {
             comm.beforeSend = [this] {
                 tracker.port().unplug();
             };
         },
         Outcome::PortLost, QStringLiteral("Write cut short: COM2 was lost.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTimer::singleShot(700, c.during);
        const SequenceResult result = session->writeClicked();
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.partlyWritten);
        EXPECT_EQ(view.status(),
                  c.cause + QStringLiteral("\r\n") + sessionTexts::partlyWrittenText());
        EXPECT_FALSE(comm.isOpen());
        EXPECT_TRUE(view.writeEnabled());
    }

    settings.setText(Field::Callsign, QStringLiteral("AB"));
    const SequenceResult refused = session->writeClicked();
    EXPECT_EQ(refused.outcome, Outcome::CheckFailed);
    EXPECT_FALSE(refused.partlyWritten);
    EXPECT_EQ(view.status(), QStringLiteral("Callsigh must be more than three character"));
}

} // namespace

namespace {

const char *const Tasks[] = {"none", "read", "write"};
const char *const PortStates[] = {"opening", "open", "closed", "lost"};

// An event in a few words: its kind and the fields it sets.
QString described(const SessionEvent &e)
{
    using Kind = SessionEvent::Kind;
    const QString task = QLatin1String(Tasks[int(e.task)]);
    switch (e.kind) {
    case Kind::Began:
        return QStringLiteral("began ") + task;
    case Kind::PortChosen:
        return QStringLiteral("chosen ") + e.port;
    case Kind::Port:
        return QStringLiteral("port %1 %2").arg(e.port, PortStates[int(e.portState)]);
    case Kind::StopClicked:
        return QStringLiteral("stop clicked");
    case Kind::Attempt:
        return QStringLiteral("attempt %1/%2").arg(e.step).arg(e.total);
    case Kind::GaveUp:
        return QStringLiteral("gave up");
    case Kind::Connected:
        return QStringLiteral("connected");
    case Kind::ReplyLine:
        return QStringLiteral("line %1").arg(e.line);
    case Kind::Command:
        return QStringLiteral("commands %1/%2").arg(e.step).arg(e.total);
    case Kind::Ended:
        return QStringLiteral("ended %1 %2").arg(task).arg(int(e.result.outcome));
    }
    return {};
}

// Everything a sequence does, shows and sends, in one list in the order it happened:
// each event in words beginning with "event ", then what the window's words make of it.
class EventView : public RecordedSequenceView
{
public:
    explicit EventView(QStringList &events)
        : m_events(events)
    {
    }
    void sessionEvent(const SessionEvent &event) override
    {
        RecordedSequenceView::sessionEvent(event);
        m_events << QStringLiteral("event ") + described(event);
        if (const auto change = sessionTexts::statusChange(event))
            m_events << QStringLiteral("status ") + status();
        if (const auto steps = sessionTexts::progress(event))
            m_events << QStringLiteral("progress %1/%2").arg(steps->first).arg(steps->second);
        if (const auto caption = sessionTexts::readCaption(event))
            m_events << QStringLiteral("caption ") + *caption;
    }

private:
    QStringList &m_events;
};

class EventComm : public QtSerialComm
{
public:
    EventComm(QStringList &events, const QString &portsFile)
        : QtSerialComm([portsFile](int n) { return portEntry(n, portsFile); })
        , m_events(events)
    {
    }
    bool open() override
    {
        m_events << QStringLiteral("open");
        return QtSerialComm::open();
    }
    bool send(const QByteArray &bytes) override
    {
        m_events << QStringLiteral("send ") + QString::fromLatin1(bytes);
        return QtSerialComm::send(bytes);
    }

private:
    QStringList &m_events;
};

// A read of a tracker that answers the third "@SETUP", then a write of what it gave.
QStringList readAndWriteOn(Clock &clock)
{
    QTemporaryDir own;
    const QString file = own.path() + QStringLiteral("/own.ini");
    TrackerEmulator tracker;
    tracker.edit([](TrackerModel &m) { m.setHandshakeFrom(3); });
    tracker.port().nameAs(2, file);
    QStringList events;
    EventView view(events);
    EventComm comm(events, file);
    TrackerSettings settings;
    RecordedReceiveView receiveView;
    TrackerCore core(comm, settings, view, receiveView, file, clock);
    view.setPortText(QStringLiteral("COM2"));
    events << QStringLiteral("read ended %1").arg(int(core.read().outcome));
    events << QStringLiteral("write ended %1").arg(int(core.write().outcome));
    return events;
}

TEST(FastClock, AReadAndAWriteShowAndSendWhatTheyDoOnTheSystemsClockInTheSameOrder)
{
    TempSettings environment;
    SystemClock systemClock;
    FastClock fastClock;
    const QStringList onSystemClock = readAndWriteOn(systemClock);
    ASSERT_TRUE(onSystemClock.contains(QStringLiteral("status Write successful !")))
        << onSystemClock.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(onSystemClock.count(QStringLiteral("send @SETUP")), 4)
        << "answered at the third, noticed at the fourth";
    EXPECT_EQ(readAndWriteOn(fastClock), onSystemClock);
}

// The events alone, in order: the read's attempts until the answer to the third is
// noticed, its reply line by line, then the write's commands.
TEST(SessionEvents, AReadAnsweredAtTheThirdAttemptAndAWriteTellEachStepInOrder)
{
    TempSettings environment;
    FastClock clock;
    QStringList events =
        readAndWriteOn(clock).filter(QRegularExpression(QStringLiteral("^event ")));
    events.replaceInStrings(QRegularExpression(QStringLiteral("^event ")), QString());

    QStringList expected{"began read", "port COM2 opening", "port COM2 open"};
    for (int attempt = 1; attempt <= 4; ++attempt)
        expected << QStringLiteral("attempt %1/30").arg(attempt);
    expected << "connected";
    for (int line : ReplyLineNumbers)
        expected << QStringLiteral("line %1").arg(line);
    expected << "port COM2 closed" << QStringLiteral("ended read %1").arg(int(Outcome::Done));
    expected << "began write"
             << "port COM2 opening"
             << "port COM2 open";
    const int commands = int(writeCommands().size());
    for (int done = 0; done <= commands; ++done)
        expected << QStringLiteral("commands %1/%2").arg(done).arg(commands);
    expected << "port COM2 closed" << QStringLiteral("ended write %1").arg(int(Outcome::Done));
    EXPECT_EQ(events, expected);
}

} // namespace
