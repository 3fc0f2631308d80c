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

// The folder of the port store, RUDEdar.ini. On Windows the program's own folder
// when it can be written there and the program is not installed (a copy unpacked
// from the zip), else rq817-config in %APPDATA%; elsewhere rq817-config in
// userConfigFolder().
QString portStoreFolder();

// Where the program is taken to lie when the port store's folder is chosen; an
// empty folder counts as one that cannot be written. Only Windows looks there.
void setProgramFolderForTests(const QString &folder);

} // namespace rq817
