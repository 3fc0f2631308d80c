// The traffic view as a user opens it: both directions of a real read, a flood it
// must keep up with and stay bounded under, one huge piece, and saving what it shows.
#include "TrafficView.h"
#include "TrackerEmulator.h"
#include "TrafficLog.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;

namespace {

class Traffic : public ActiveWindowTest
{
protected:
    TrafficView *view() const { return w->findChild<TrafficView *>(); }
    bool shows(const QString &text) const
    {
        return QTest::qWaitFor([&] { return view()->shownText().contains(text); }, 5000);
    }
    int characters() const
    {
        return view()->findChild<QPlainTextEdit *>()->document()->characterCount();
    }
};

TEST_F(Traffic, HiddenUntilAskedForThenShowsBothDirectionsOfARead)
{
    EXPECT_FALSE(view()) << "not even made before it is asked for";
    TrackerEmulator tracker;
    tracker.port().nameAs(2, settings.file());
    w->setPortText(QStringLiteral("COM2"));

    QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view() && view()->isVisible(); }, 5000));
    QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);
    ASSERT_TRUE(readSucceeded(w->status()));

    EXPECT_TRUE(shows(QStringLiteral(" TX @SETUP\n")));
    EXPECT_TRUE(shows(QStringLiteral(" TX @DISP\n")));
    EXPECT_TRUE(shows(QStringLiteral(" RX ")));
    EXPECT_TRUE(shows(QStringLiteral("40 53 45 54 55 50"))) << "and as hex";
    // The whole reply, whatever pieces it came in, once the view has caught up with it:
    // it brings itself up to date on a timer.
    EXPECT_TRUE(shows(QStringLiteral("NOCALL"))) << qPrintable(view()->shownText().right(2000));
}

// Rounds of pieces, each caught up with before the next: the text stays within its
// characters and pieces, shows the newest piece last and, at its top, a piece whole.
TEST_F(Traffic, KeepsUpWithAFloodAndStaysBounded)
{
    w->showTraffic();
    // \x07 takes the most characters: seven a byte with its hex. Pieces of one byte
    // take the fewest and reach the bound in pieces first.
    const QByteArray bell = QByteArray("18 ") + QByteArray(61, '\x07');
    const QByteArray tiny("x");
    const struct
    {
        bool clearFirst;
        int count;
        const QByteArray &piece;
    } rounds[] = {{false, 5000, bell},  {false, 100, bell},  {false, 100, bell}, {true, 100, bell},
                  {false, 25000, tiny}, {false, 5000, bell}, {false, 1, bell}};
    const QRegularExpression wholePiece(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} (RX|TX) "));
    for (int round = 0; round < int(std::size(rounds)); ++round) {
        SCOPED_TRACE(round);
        if (rounds[round].clearFirst)
            QTest::mouseClick(view()->findChild<QPushButton *>(QStringLiteral("TrafficClear")),
                              Qt::LeftButton);
        for (int i = 0; i < rounds[round].count; ++i)
            w->traffic().add(TrafficLog::Direction::Received, rounds[round].piece);
        const QByteArray last = "@EXIT" + QByteArray::number(round);
        w->traffic().add(TrafficLog::Direction::Sent, last);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return view()->shownText().endsWith(QString::fromLatin1(last.toHex(' '))); },
            5000));
        EXPECT_LE(characters(), TrafficView::MaxCharacters);
        EXPECT_LE(view()->findChild<QPlainTextEdit *>()->blockCount(),
                  2 * int(TrafficLog::MaxPieces));
        EXPECT_TRUE(wholePiece.match(view()->shownText()).hasMatch())
            << qPrintable(view()->shownText().left(200));
    }
    EXPECT_GT(characters(), TrafficView::MaxCharacters * 9 / 10) << "a screenful kept";
    EXPECT_LE(w->traffic().bytesKept(), TrafficLog::MaxBytes);
}

// One read of 28 MB: neither kept nor formatted whole, its end shown within the bound
// after a line that says how much of it is not.
TEST_F(Traffic, ShowsTheEndOfOneHugePieceAndSaysHowMuchIsLeftOut)
{
    w->showTraffic();
    const QByteArray huge = QByteArray(28'000'000, '\x07') + "THE END";
    w->traffic().add(TrafficLog::Direction::Received, huge);
    ASSERT_TRUE(shows(QStringLiteral("THE END\n")));
    EXPECT_LE(characters(), TrafficView::MaxCharacters);
    EXPECT_GT(characters(), TrafficView::MaxCharacters / 2) << "a screenful of it";
    EXPECT_LE(w->traffic().bytesKept(), TrafficLog::MaxBytes);

    const QStringList lines = view()->shownText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    const auto note =
        QRegularExpression(QStringLiteral(" RX \\.\\.\\. (.+) earlier bytes left out$"))
            .match(lines[0]);
    ASSERT_TRUE(note.hasMatch()) << qPrintable(lines[0]);
    const QByteArray shown = QByteArray::fromHex(lines[2].toLatin1());
    EXPECT_TRUE(huge.endsWith(shown));
    EXPECT_EQ(note.captured(1).remove(QRegularExpression(QStringLiteral("\\D"))).toLongLong() +
                  shown.size(),
              huge.size());
}

TEST_F(Traffic, SavesWhatTheLogKeeps)
{
    w->traffic().add(TrafficLog::Direction::Sent, QByteArray("@SETUP"));
    w->showTraffic();
    QTemporaryDir dir;
    files.nextFile = dir.filePath(QStringLiteral("t.txt"));
    QTest::mouseClick(view()->findChild<QPushButton *>(QStringLiteral("TrafficSave")),
                      Qt::LeftButton);
    QFile saved(files.nextFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains(" TX @SETUP\n"));

    QTest::mouseClick(view()->findChild<QPushButton *>(QStringLiteral("TrafficClear")),
                      Qt::LeftButton);
    EXPECT_TRUE(view()->shownText().isEmpty());
    EXPECT_TRUE(w->traffic().pieces().empty());
}

} // namespace
