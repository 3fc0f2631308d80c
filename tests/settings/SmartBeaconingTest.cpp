/*
 * Pins down how a beacon interval and a turn threshold depend on speed, and how their seven
 * settings are read from text. beaconInterval and turnThreshold are checked as plain functions of
 * a settings value and a speed. smartBeaconingOf fetches each text through a callback and returns
 * either the filled settings or a message about the bad field.
 */
#include "SmartBeaconing.h"

#include <QHash>
#include <cmath>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

// The factory values: low speed 10, slow rate 300, high speed 60, fast rate 10,
// turn slope 240, turn angle 28, turn time 5.
const SmartBeaconing Factory{10, 300, 60, 10, 240, 28, 5};

} // namespace

TEST(SmartBeaconing, intervalFollowsTheThreeStretchesOfSpeed)
{
    struct Case
    {
        const char *what;
        SmartBeaconing values;
        double speed, interval;
    };
    // Up to the low speed the slow rate holds, and from the high speed the fast rate. Between them
    // the interval is fast rate times high speed over speed: 10 * 60 / 20 gives 30. The low speed
    // is tested first, so with 80 and 60 a speed of 70 still gives 300. The middle stretch is not
    // capped by the slow rate: at speed 1 it gives 600, above 300.
    const Case cases[] = {
        {"standing still", Factory, 0, 300},
        {"just at the low speed", Factory, 10, 300},
        {"just above the low speed", Factory, 10.5, 10.0 * 60 / 10.5},
        {"between the speeds", Factory, 20, 30},
        {"half the high speed", Factory, 30, 20},
        {"at the high speed", Factory, 60, 10},
        {"above the high speed", Factory, 200, 10},
        {"a negative speed counts as standing", Factory, -5, 300},
        {"low speed above high speed: the low speed wins", {80, 300, 60, 10, 0, 0, 0}, 70, 300},
        {"low speed above high speed, above both", {80, 300, 60, 10, 0, 0, 0}, 90, 10},
        {"all zero", {}, 0, 0},
        {"low speed 0, slow crawl", {0, 300, 60, 10, 0, 0, 0}, 1, 600},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(beaconInterval(c.values, c.speed), c.interval) << c.what;
}

TEST(SmartBeaconing, turnThresholdFallsTowardsTheTurnAngle)
{
    struct Case
    {
        const char *what;
        double speed, threshold;
    };
    // The threshold is the turn angle plus the slope over the speed: 28 + 240 / 60 is 32, and at
    // 2400 only 0.1 is left on top of 28.
    const Case cases[] = {
        {"at speed 1", 1, 28 + 240},
        {"at the low speed", 10, 28 + 24},
        {"at the high speed", 60, 28 + 4},
        {"very fast", 2400, 28.1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(turnThreshold(Factory, c.speed), c.threshold) << c.what;
    // Speed 0 has to give infinity, which no change of course can reach.
    EXPECT_TRUE(std::isinf(turnThreshold(Factory, 0))) << "standing still never turns";
    EXPECT_DOUBLE_EQ(turnThreshold({0, 0, 0, 0, 0, 15, 0}, 7), 15) << "no slope";
}

TEST(SmartBeaconing, readsTheSevenTextsOrNamesTheBadOne)
{
    // The blanks around 28 are meant: they must be ignored when the number is read.
    QHash<Field, QString> texts = {
        {Field::LowSpeed, "10"}, {Field::SlowRate, "300"},  {Field::HighSpeed, "60"},
        {Field::FastRate, "10"}, {Field::TurnSlope, "240"}, {Field::TurnAngle, " 28 "},
        {Field::TurnTime, "5"},
    };
    auto of = [&texts](Field f) {
        return texts.value(f);
    };
    const auto good = smartBeaconingOf(of);
    ASSERT_TRUE(std::holds_alternative<SmartBeaconing>(good));
    const SmartBeaconing values = std::get<SmartBeaconing>(good);
    EXPECT_EQ(values.lowSpeed, 10);
    EXPECT_EQ(values.slowRate, 300);
    EXPECT_EQ(values.highSpeed, 60);
    EXPECT_EQ(values.fastRate, 10);
    EXPECT_EQ(values.turnSlope, 240);
    EXPECT_EQ(values.turnAngle, 28);
    EXPECT_EQ(values.turnTime, 5);

    struct Bad
    {
        Field field;
        const char *text, *error;
    };
    // An empty text has its own wording, while the others are quoted back. 1000 and -1 lie just
    // outside the range, and 3x must not pass as 3.
    const Bad bad[] = {
        {Field::FastRate, "", "Fast rate is empty: give a whole number from 0 to 999."},
        {Field::TurnTime, "1000", "Turn time \"1000\" is no whole number from 0 to 999."},
        {Field::LowSpeed, "-1", "Low speed \"-1\" is no whole number from 0 to 999."},
        {Field::SlowRate, "3x", "Slow rate \"3x\" is no whole number from 0 to 999."},
    };
    for (const Bad &b : bad) {
        // A fresh copy each round keeps the other six texts good, so the error can come from the
        // changed field alone.
        auto changed = texts;
        changed[b.field] = QString::fromLatin1(b.text);
        const auto result = smartBeaconingOf([&changed](Field f) { return changed.value(f); });
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << b.text;
        EXPECT_EQ(std::get<QString>(result).toStdString(), b.error);
    }
}
