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

// What the APRS conventions would have otherwise, for the symbol the tracker sends
// (the fixed position's while Virtual GPS is on): an SSID unlike the symbol's
// suggestion, a path discouraged for the symbol or mode (an airborne station with a
// fill-in hop or more than one, a home or weather station with a fill-in hop, three
// hops), the fixed position's symbol taking the place of the boxes', a symbol code
// that is a TNC stream switch, a repeater's symbol, a fixed position that is none, a
// fast rate under a minute with smart beaconing, and a frequency outside the band or
// no region's APRS frequency. None when all is usual.
QVector<Advice> adviceFor(const SettingsControls &settings);

} // namespace rq817
