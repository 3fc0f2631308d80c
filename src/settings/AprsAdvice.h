#pragma once

#include "Field.h"

#include <QString>
#include <QVector>

namespace rq817 {

class SettingsControls;

// A word of advice on a value: the tracker takes it all the same.
struct Advice
{
    Field field; // the value it is about
    QString text;
};

// What the APRS conventions would have otherwise, in the order of the fields:
// a path discouraged for the symbol or mode (an airborne station with a fill-in hop
// or more than one, a fixed station with a fill-in hop, three hops), an SSID unlike
// the symbol's convention, a fast rate under a minute with smart beaconing, and a
// frequency outside the band or no region's APRS frequency. None when all is usual.
QVector<Advice> adviceFor(const SettingsControls &settings);

} // namespace rq817
