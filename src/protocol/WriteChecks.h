#pragma once

#include "SettingsControls.h"

#include <QString>
#include <optional>

namespace rq817 {

// A value that a write refuses, and the status text that says so.
struct CheckFailure
{
    Field field;
    QString message;
};

// Every check a write makes, all before its first command, so that a refused write
// leaves the tracker untouched: the callsign, the delay time, the map-fix offsets and
// the frequency, in that order and with the tracker tool's own texts; then the values
// that no command could carry as meant (an SSID outside the tracker's range,
// a symbol that is not one character, a smart-beaconing text that is no number in the
// byte range, a character outside Latin-1). The first failure, or nullopt.
std::optional<CheckFailure> checkForWrite(const SettingsControls &settings);

} // namespace rq817
