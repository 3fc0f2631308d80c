#pragma once

#include "AprsPosition.h"

#include <QString>
#include <variant>

namespace rq817 {

// A point as a person types it, or why it is none, in plain words. Taken are
// - decimal degrees: "30.5833, 114.2833", "-33.86 151.21", "30.5833N 114.2833E";
// - degrees and minutes, or degrees, minutes and seconds, with a hemisphere letter
//   before or after or a minus sign: "30 35.00N 114 17.00E", "30°35.00'N, 114°17.00'E",
//   "N30 35.0 E114 17.0", "-33 51 36, 151 12 36";
// - the APRS form "3035.00N 11417.00E";
// - a Maidenhead locator of 4, 6 or 8 characters ("OL72", "JO62qm"), taken at its
//   square's centre.
// Decimals take a point; with a semicolon between the angles, a comma between digits is
// a decimal comma ("52,52; 13,40").
// The latitude comes first unless the hemisphere letters say otherwise
// ("114.28E 30.58N").
std::variant<Coordinates, QString> parseCoordinates(const QString &text);

// One angle alone, in the same forms; south and west negative. A comma between
// digits is a decimal comma here: "52,52" is 52.52.
std::variant<double, QString> parseLatitude(const QString &text);
std::variant<double, QString> parseLongitude(const QString &text);

// Whether a comma stands between two digits, as a decimal comma does ("52,52"); a
// comma between two angles has a space or a sign after it.
bool hasDecimalComma(const QString &text);

// A point in decimal degrees with hemisphere letters, "30.58333° N, 114.28333° E":
// five decimals, about a metre.
QString degreesText(const Coordinates &point);

// A point in degrees and minutes, "30° 35.00' N, 114° 17.00' E": hundredths of a
// minute, as an APRS position holds it.
QString degreesMinutesText(const Coordinates &point);

} // namespace rq817
