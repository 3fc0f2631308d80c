/*
 * Puts a decoded Phg into one translated sentence, with directionWords supplying the direction
 * part and phgRangeMiles the range.
 */
#include "PhgWords.h"

#include "Units.h"

#include <QCoreApplication>
#include <cmath>

namespace rq817 {
namespace {

QString directionWords(const Phg &phg)
{
    if (phg.directionDegrees == PhgNoDirection)
        return QCoreApplication::translate("PhgWords", "direction undefined");
    const int degrees = phg.directionDegrees;
    if (degrees == 0)
        return QCoreApplication::translate("PhgWords", "omni");
    // 360 wraps to 0 to index the compass table but is printed as 360, because a stored 0 already
    // means omni. 135 gives index 3.
    const int d = degrees % 360;
    return QCoreApplication::translate("PhgWords", "directional, best towards %1° (%2)")
        .arg(d == 0 ? 360 : d)
        .arg(QLatin1String(CompassPoints[(d / 45) % 8]));
}

} // namespace

QString phgWords(const Phg &phg)
{
    const double miles = phgRangeMiles(phg);
    // Kilometres come from the unrounded miles, so the two rounded figures need not convert
    // exactly into each other.
    return QCoreApplication::translate(
               "PhgWords", "%1 W, %2 ft (%3 m) above average terrain, %4 dBi, %5, about %6 mi "
                           "(%7 km)")
        .arg(phg.powerWatts)
        .arg(phg.heightFeet)
        .arg(std::lround(phg.heightFeet * MetresPerFoot))
        .arg(phg.gainDb)
        .arg(directionWords(phg))
        .arg(std::lround(miles))
        .arg(std::lround(miles * KilometresPerMile));
}

} // namespace rq817
