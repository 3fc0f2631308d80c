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
// leaves the tracker untouched: the rows' write checks in the order of their steps
// (see WriteCheck), then a character outside Latin-1 in a text sent as it is, in the
// order of the commands. The first failure, or nullopt.
std::optional<CheckFailure> checkForWrite(const SettingsControls &settings);

} // namespace rq817
