// The traffic view as a user opens it: both directions of a real read, a flood it
// must keep up with and stay bounded under, and saving what it shows.
#include "TrafficView.h"
#include "TrackerEmulator.h"
#include "TrafficLog.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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
};

TEST_F(Traffic, HiddenUntilAskedForThenShowsBothDirectionsOfARead)
{
    EXPECT_FALSE(view()) << "not even made before it is asked for";
    TrackerEmulator tracker;
    tracker.port().nameAs(2, settings.file());
    w->setPortText(QStringLiteral("COM2"));

    QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view() && view()->isVisible(); }, 5000));
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(readSucceeded(w->status()));

    EXPECT_TRUE(shows(QStringLiteral(" TX @SETUP\n")));
    EXPECT_TRUE(shows(QStringLiteral(" TX @DISP\n")));
    EXPECT_TRUE(shows(QStringLiteral(" RX ")));
    EXPECT_TRUE(shows(QStringLiteral("40 53 45 54 55 50"))) << "and as hex";
    // The whole reply, whatever pieces it came in.
    const QString reply = view()->shownText();
    EXPECT_TRUE(reply.contains(QLatin1String("NOCALL"))) << qPrintable(reply.right(2000));
}

TEST_F(Traffic, KeepsUpWithAFloodAndStaysBounded)
{
    w->showTraffic();
    const QByteArray piece = QByteArray("18 ") + QByteArray(61, '\x07');
    for (int i = 0; i < 3 * TrafficView::MaxLines; ++i)
        w->traffic().add(TrafficLog::Direction::Received, piece);
    w->traffic().add(TrafficLog::Direction::Sent, QByteArray("@EXIT"));
    ASSERT_TRUE(shows(QStringLiteral(" TX @EXIT\n")));
    EXPECT_LE(view()->findChild<QPlainTextEdit *>()->blockCount(), TrafficView::MaxLines);
    EXPECT_LE(w->traffic().bytesKept(), TrafficLog::MaxBytes);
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
