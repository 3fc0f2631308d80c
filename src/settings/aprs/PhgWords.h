#pragma once

#include "AprsPosition.h"

#include <QString>

namespace rq817 {

// A PHG extension in words, as a person reads a station's figures: "1 W, 10 ft (3 m)
// above average terrain, 1 dBi, omni, about 2 mi (4 km)", the range being the APRS
// protocol reference's estimate (phgRangeMiles).
QString phgWords(const Phg &phg);

} // namespace rq817
