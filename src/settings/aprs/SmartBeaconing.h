#pragma once

#include "Field.h"

#include <QString>
#include <functional>
#include <variant>

namespace rq817 {

// The seven smart-beaconing values, in the tracker's own units: speeds and rates
// as it counts them, angles in degrees.
struct SmartBeaconing
{
    int lowSpeed = 0;
    int slowRate = 0;
    int highSpeed = 0;
    int fastRate = 0;
    int turnSlope = 0;
    int turnAngle = 0;
    int turnTime = 0;
};

// The values the fields' texts hold (SmartBeaconingFields, in FieldTable.h), or which one is no
// whole number from 0 to 999, in plain words.
std::variant<SmartBeaconing, QString> smartBeaconingOf(const std::function<QString(Field)> &textOf);

// The time between beacons at a speed: the slow rate at or below the low speed, the
// fast rate at or above the high speed, and between them the fast rate scaled up as
// the speed falls, fast rate · high speed / speed. The low speed wins where the two
// speeds overlap.
double beaconInterval(const SmartBeaconing &values, double speed);

// The change of heading, in degrees, that sends a beacon at once at a speed: the
// turn angle plus the turn slope over the speed, so that slow turns need more. At
// speed 0 no heading change counts (infinity). Turn beacons come no closer together
// than the turn time.
double turnThreshold(const SmartBeaconing &values, double speed);

} // namespace rq817
