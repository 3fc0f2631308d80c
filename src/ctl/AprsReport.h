#pragma once

#include "SettingsControls.h"

#include <QString>

namespace rq817 {

// What a file's settings say in APRS terms, for people: the symbol by name, the fixed
// position decoded (degrees, degrees and minutes, locator, its symbol, its extension in
// words, its comment) or why its text is none, and the advice on the settings, each on
// its own line.
QString aprsReport(const SettingsControls &settings);

} // namespace rq817
