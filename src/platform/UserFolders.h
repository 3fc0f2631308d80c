#pragma once

#include <QString>

namespace rq817 {

// The folder for the user's configuration files, without a trailing '/'. On Linux
// $XDG_CONFIG_HOME, or ~/.config (a relative XDG_CONFIG_HOME is invalid and
// ignored); elsewhere the system's own (QStandardPaths::GenericConfigLocation).
QString userConfigFolder();

} // namespace rq817
