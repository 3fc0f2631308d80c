#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace rq817 {

// A settings file is a few KiB; anything much larger is not one, and reading it
// whole would only cost memory.
inline constexpr qint64 MaxSettingsFileBytes = 1 << 20;

// The whole of a regular file of at most maxBytes. Anything else is refused without
// being opened: opening a FIFO waits for a writer, a device may act on being opened,
// and /dev/zero never ends.
std::variant<QByteArray, FileError> readRegularFile(const QString &path, qint64 maxBytes);

// Replaces the file with `bytes`, whole or not at all: they go into a new file
// beside it, which is synced and then renamed over it, so that a full disk or a
// crash leaves the old file as it was. A file that is there must be a regular file
// the user may write ("it is write-protected" otherwise); a symbolic link to one is
// written through. The new file keeps the old one's
// permissions (and, where allowed, its owner).
FileOutcome saveRegularFile(const QString &path, const QByteArray &bytes);

// Whether saveRegularFile could replace or make the file, found out without
// touching it: before work whose result would be lost if it could not.
FileOutcome checkSaveTarget(const QString &path);

// One sentence about the file: "<path> cannot be <done>: <reason>.", where `done`
// is "read" or "written".
QString fileErrorSentence(const QString &path, const char *done, const FileError &error);

namespace faults {
// For tests of what a failing disk does: the next save fails at `step` with the
// system error `error`, once.
enum class SaveStep { Create, Write, Sync, Close, Rename };
void failNextSave(SaveStep step, int error);
} // namespace faults

} // namespace rq817
