#pragma once

// The units APRS gives heights and ranges in, as the metric ones they are shown as,
// and the eight compass points a direction is named by, from north clockwise.
namespace rq817 {

inline constexpr double MetresPerFoot = 0.3048;
inline constexpr double KilometresPerMile = 1.609344;

inline constexpr const char *CompassPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

} // namespace rq817
