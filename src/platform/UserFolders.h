#pragma once

#include <QString>

namespace rq817 {

// The folder for the user's configuration files, without a trailing '/'. On Linux
// $XDG_CONFIG_HOME, or ~/.config (a relative XDG_CONFIG_HOME is invalid and
// ignored); elsewhere the system's own (QStandardPaths::GenericConfigLocation).
QString userConfigFolder();

// The folder for what the programs remember between runs that is neither
// configuration nor data, such as the files used last. On Linux $XDG_STATE_HOME, or
// ~/.local/state; elsewhere the system's folder for application data.
QString userStateFolder();

} // namespace rq817
