#pragma once

#include <QList>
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

// A path in the list where something other than a file now stands.
struct NotAFile
{
    QString path;
    QString reason; // "it is a folder"
};

struct RecentFiles
{
    QStringList files;        // those still there, newest first
    QStringList gone;         // those that are no longer there: dropped from the list
    QList<NotAFile> notFiles; // a folder, a FIFO or a device there now: dropped too
    QString error;            // why the list could not be read or its drop not saved; may be empty
};

// The list as kept in `listPath` (its first RecentFilesKept absolute paths), without
// the files that are gone or are no files now, which are dropped from the list for
// good. A list never written is empty; one that is no list is said in `error` and
// taken as empty. The list is changed under its lock, as by noteRecentFile.
RecentFiles recentFiles(const QString &listPath);

// Puts `path` (made absolute) first, drops it further down and the oldest beyond
// RecentFilesKept, and saves the list whole, under a lock that programs adding at
// the same moment share ("<list>.lock"). Why it could not be saved, or nullopt.
std::optional<QString> noteRecentFile(const QString &listPath, const QString &path);

} // namespace rq817
