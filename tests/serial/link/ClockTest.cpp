#include "Clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace rq817;
using namespace std::chrono;

namespace {

// Not rounded to whole milliseconds: a wait of 200.4 ms is more than 200 ms.
steady_clock::duration since(steady_clock::time_point start)
{
    return steady_clock::now() - start;
}

TEST(Clock, NegativeReturnsAtOnceWithoutDispatchingEvents)
{
    SystemClock clock;
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    const auto start = steady_clock::now();
    clock.wait(-1);
    EXPECT_FALSE(ran);
    EXPECT_LT(since(start), milliseconds(1000));
    QCoreApplication::processEvents();
}

TEST(Clock, ZeroWaitsForTheClockToMove)
{
    SystemClock clock;
    const quint32 before = clock.nowMs();
    clock.wait(0);
    EXPECT_GE(clock.nowMs() - before, 1u);
}

TEST(Clock, LastsLongerThanAskedAndDispatchesEventsMeanwhile)
{
    SystemClock clock;
    bool timerRan = false;
    QTimer::singleShot(50, [&] { timerRan = true; });
    const auto start = steady_clock::now();
    clock.wait(200);
    EXPECT_GT(since(start), milliseconds(200));
    EXPECT_TRUE(timerRan);
}

// An event that outlasts the wait, as a repaint can on a busy machine, leaves what fell
// due behind it (a click, a timer) to be handled before the wait ends, not after the
// task underneath has moved on.
TEST(Clock, WhatFellDueBehindASlowEventIsHandledBeforeTheWaitEnds)
{
    SystemClock clock;
    bool timerRan = false;
    QTimer::singleShot(0, [] { std::this_thread::sleep_for(milliseconds(150)); });
    QTimer::singleShot(20, [&] { timerRan = true; });
    clock.wait(100);
    EXPECT_TRUE(timerRan);
}

// The system's clock, made to wrap around 100 ms after it was made.
class WrappingClock : public SystemClock
{
public:
    quint32 nowMs() const override { return SystemClock::nowMs() - m_base + 0xFFFFFFFFu - 100u; }

private:
    quint32 m_base = SystemClock::nowMs();
};

TEST(Clock, AWaitAcrossTheClocksWrapAroundEndsAfterTheRightTime)
{
    WrappingClock clock;
    const quint32 before = clock.nowMs();
    const auto start = steady_clock::now();
    clock.wait(300);
    ASSERT_LT(clock.nowMs(), before) << "the clock did not wrap during the wait";
    EXPECT_GT(since(start), milliseconds(300));
    EXPECT_LT(since(start), milliseconds(10000));
}

TEST(Clock, AWaitInsideAWaitEndsFirstAndTheOuterOneResumesAfterIt)
{
    SystemClock clock;
    QStringList order;
    QTimer::singleShot(20, [&] {
        clock.wait(300);
        order << QStringLiteral("inner done");
    });
    const auto start = steady_clock::now();
    clock.wait(50);
    order << QStringLiteral("outer done");
    EXPECT_EQ(order, QStringList({"inner done", "outer done"}));
    EXPECT_GT(since(start), milliseconds(300));
}

} // namespace

namespace {

// Exit ends the waits of a task running underneath it; a wait begun afterwards, such
// as the next read's, must still last its whole time.
TEST(Clock, EndingAllWaitsEndsTheRunningOnesButNotLaterOnes)
{
    SystemClock clock;
    bool innerEnded = false;
    QTimer::singleShot(20, [&] {
        QTimer::singleShot(20, [&] { clock.endAllWaits(); });
        clock.wait(60000);
        innerEnded = true;
    });
    const auto start = steady_clock::now();
    clock.wait(60000);
    EXPECT_TRUE(innerEnded);
    EXPECT_LT(since(start), seconds(30));

    const auto later = steady_clock::now();
    clock.wait(300);
    EXPECT_GT(since(later), milliseconds(300));
}

} // namespace

namespace {

// Each core owns its clock: the window ending its own waits leaves another clock's
// waits (a second core's, a test's) to run their time.
TEST(Clock, EndingTheWaitsOfOneClockLeavesAnothersAlone)
{
    SystemClock ending;
    SystemClock other;
    bool otherEnded = false;
    QTimer::singleShot(20, [&] {
        QTimer::singleShot(20, [&] { ending.endAllWaits(); });
        const auto start = steady_clock::now();
        other.wait(200);
        otherEnded = since(start) > milliseconds(200);
    });
    ending.wait(60000);
    EXPECT_TRUE(otherEnded);
}

} // namespace
