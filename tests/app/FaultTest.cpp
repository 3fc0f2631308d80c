// What a device, a cable or a file can do to the program: after each fault the
// window is alive and responsive, its memory bounded, and a following read and
// write work. Real time over pseudo-terminals: seconds each.
#include "FakeTracker.h"
#include "IniFile.h"
#include "QtPrinters.h"
#include "ReceiveHandler.h"
#include "SessionTexts.h"
#include "TrackerEmulator.h"
#include "TrackerSession.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;
using namespace std::chrono;

namespace {

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(817);
    for (char &b : bytes)
        b = static_cast<char>(generator.bounded(256));
    return bytes;
}

class Faults : public ::testing::Test, public WindowFixture
{
protected:
    std::unique_ptr<TrackerEmulator> tracker;
    MainWindow *w = nullptr;

    // A tracker on COM2, as an adapter that is plugged in (again).
    void plugIn(const TrackerModel &model = TrackerModel::factory())
    {
        tracker = std::make_unique<TrackerEmulator>(model);
        tracker->port().nameAs(2, settings.file());
    }
    void openWindow()
    {
        w = &open();
        w->setPortText(QStringLiteral("COM2"));
    }
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Events keep being handled while a sequence runs: a timer set now fires during it.
    bool respondsDuring(const char *button)
    {
        bool fired = false;
        bool running = true;
        QTimer::singleShot(300, [&] { fired = running; });
        click(button);
        running = false;
        return fired;
    }

    // Nothing the device sent may grow without bound.
    void expectBoundedMemory()
    {
        EXPECT_LE(w->receiver().RxBuffer.size(), 4096);
        for (const char *box : {"callsignBox", "virtualGpsPositionBox", "frequencyBox",
                                "statusTextBox", "commentTextBox", "delayTimeBox"})
            EXPECT_LE(find<QLineEdit>(box)->text().size(), 255) << box;
    }

    // The program is whole again: a read and a write of the factory values work.
    void expectReadAndWriteWork()
    {
        SCOPED_TRACE("read and write afterwards");
        tracker->clear();
        click("readButton");
        EXPECT_TRUE(readSucceeded(w->status()));
        click("loadDefaultButton");
        click("writeButton");
        EXPECT_EQ(w->status(), QStringLiteral("Write successful !"));
        EXPECT_FALSE(comm.isOpen());
    }
};

TEST_F(Faults, TheDeviceVanishingDuringAReadAndComingBack)
{
    TrackerModel silent = TrackerModel::factory();
    silent.setAnswersHandshake(false);
    plugIn(silent);
    openWindow();
    QTimer::singleShot(900, [this] { tracker->port().unplug(); });
    EXPECT_TRUE(respondsDuring("readButton"));
    EXPECT_TRUE(w->status().contains(QLatin1String("was lost"))) << w->status().toStdString();
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));

    plugIn();
    expectReadAndWriteWork();
}

// The write cut short says what the tracker may now hold, within the status line's
// two lines.
TEST_F(Faults, TheDeviceVanishingDuringAWriteAndComingBack)
{
    clock = &systemClock; // timed against the write as it runs in real time
    plugIn();
    openWindow();
    click("readButton");
    ASSERT_TRUE(readSucceeded(w->status()));
    QTimer::singleShot(1000, [this] { tracker->port().unplug(); });
    EXPECT_TRUE(respondsDuring("writeButton"));
    EXPECT_EQ(w->status(), QStringLiteral("Write cut short: COM2 was lost.\r\n") +
                               sessionTexts::partlyWrittenText());
    auto *statusLine = find<QLabel>("statusLine");
    const QRect room = statusLine->contentsRect();
    EXPECT_LE(
        statusLine->fontMetrics()
            .boundingRect(room, Qt::TextWordWrap | statusLine->alignment(), statusLine->text())
            .height(),
        room.height());
    EXPECT_TRUE(find<QPushButton>("writeButton")->isEnabled());

    plugIn();
    expectReadAndWriteWork();
}

// Garbage while the read waits for the handshake: a megabyte of random bytes, then a
// megabyte of one line that never ends, then a line "18" two bytes short.
TEST_F(Faults, GarbageDuringAReadLeavesTheWindowWholeAndItsMemoryBounded)
{
    clock = &systemClock; // the garbage comes in real time, during the read's pauses
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"a megabyte of random bytes", randomBytes(1 << 20)},
        {"a megabyte of one line", "09 " + QByteArray(1 << 20, 'x')},
        {"a line 18 two bytes short", "\r\n18 " + QByteArray(12, '\0') + "\r\n09 AFTER\r\n"},
    };
    TrackerModel late = TrackerModel::factory();
    late.setHandshakeFrom(4);
    plugIn(late);
    openWindow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tracker->clear();
        // From a thread of its own: the terminal holds far less than a megabyte, and
        // the program reads it on this thread.
        std::thread sender;
        QTimer::singleShot(400,
                           [&] { sender = std::thread([&] { tracker->port().send(c.bytes); }); });
        EXPECT_TRUE(respondsDuring("readButton"));
        sender.join();
        expectBoundedMemory();
        EXPECT_FALSE(comm.isOpen());
    }
    EXPECT_EQ(w->text(Field::StatusText), QStringLiteral("RQ817")) << "the reply came after";
    tracker->edit([](TrackerModel &m) { m.setHandshakeFrom(1); });
    expectReadAndWriteWork();
}

// Settings files the program did not write: every line of them is kept, and the
// program works with them as with its own.
TEST_F(Faults, StrangeSettingsFilesAreKeptAndUsed)
{
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        // Big enough to be unlike any file the program writes; what huge and hostile
        // files do to the INI code itself is fuzz_ini's to find, in far more cases.
        {"binary garbage", randomBytes(16 * 1024).replace('[', '(')},
        {"a long line", "; " + QByteArray(128 * 1024, 'x') + "\n"},
        {"10,000 lines", QByteArray("k=v\n").repeated(10000)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            QDir().mkpath(QFileInfo(settings.file()).path());
            QFile file(settings.file());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.content);
        }
        plugIn();
        openWindow();
        expectReadAndWriteWork();
        QFile file(settings.file());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.content));
        window.reset();
    }
}

TEST_F(Faults, APortHeldByAnotherProgramIsNamedAndUsableOnceFreed)
{
    plugIn();
    openWindow();
    auto holder = std::make_unique<QSerialPort>(tracker->devicePath());
    ASSERT_TRUE(holder->open(QIODevice::ReadWrite));
    click("readButton");
    EXPECT_TRUE(w->status().contains(QLatin1String("is in use by"))) << w->status().toStdString();
    EXPECT_FALSE(comm.isOpen());

    holder.reset();
    expectReadAndWriteWork();
}

} // namespace
