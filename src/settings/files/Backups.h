#pragma once

#include "ConfigFile.h"

#include <QDateTime>
#include <QString>

namespace rq817 {

// Every successful read is kept as a settings file of its own, so that the values a
// tracker held can be had back after they were overwritten, without a question after
// each read.

// $XDG_DATA_HOME/rq817-config/backups (~/.local/share/... when unset). Only the
// programs' main() asks for it; everything below is handed the folder.
QString backupFolderPath();

// "NOCALL-9" from the callsign and SSID, with only characters every file system
// takes: the start of a backup's name, and of the name proposed for a saved file.
QString settingsFileStem(const SettingsControls &settings);

inline constexpr int BackupsKept = 200;

struct BackupResult
{
    QString path;  // the backup written; empty when none was
    QString error; // why none was, in plain words
};

// Writes `file` into `folder` (made if missing) as "<stem>_<yyyy-MM-dd_HHmmss>.json"
// for the local time `when` ("-2", "-3", ... when that name is taken, also by another
// program at the same moment), then removes the oldest other backups beyond `keep`:
// never the one just made, however the others are dated, and under a lock of the
// folder (".backups.lock") that programs keeping reads at once share, so that none
// prunes another's before it is reported. Only files named as backups are ever removed.
BackupResult keepBackup(const QString &folder, const ConfigFile &file, const QDateTime &when,
                        int keep = BackupsKept);

} // namespace rq817
