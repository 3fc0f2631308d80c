#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rq817 {

// The settings files opened or saved last, newest first, kept between runs for the
// window's Open menu and rq817ctl recent. The list is a small JSON file of its own.

inline constexpr int RecentFilesKept = 10;

// $XDG_STATE_HOME/rq817-config/recent-files.json (~/.local/state/... when unset). Only
// the programs' main() asks for it; everything below is handed the path.
QString recentFilesListPath();

struct RecentFiles
{
    QStringList files; // those still there, newest first
    QStringList gone;  // those that are no longer there: dropped from the list
    QString error;     // why the list could not be read or its drop not saved; may be empty
};

// The list as kept in `listPath`, without the files that are gone, which are
// dropped from the list for good. A list never written is empty; one that is no
// list is said in `error` and taken as empty.
RecentFiles recentFiles(const QString &listPath);

// Puts `path` (made absolute) first, drops it further down and the oldest beyond
// RecentFilesKept, and saves the list whole. Why it could not be saved, or nullopt.
std::optional<QString> noteRecentFile(const QString &listPath, const QString &path);

} // namespace rq817
