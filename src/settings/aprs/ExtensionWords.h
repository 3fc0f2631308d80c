#pragma once

#include <QString>

namespace rq817 {

// A position's data extension in words, as a person reads a station's figures:
// "course 88°, speed 36 knots (67 km/h)", the PHG figures (phgWords), "range 50 mi
// (80 km)" or a direction-finding report. Empty for a text that is no extension.
QString extensionWords(const QString &extension);

} // namespace rq817
