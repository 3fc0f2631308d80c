#pragma once

#include "RegularFiles.h"

#include <QFileDevice>
#include <QFileInfo>

#include <optional>

// What both implementations of RegularFiles.h share.
namespace rq817 {

// A system error (errno) as a FileError in plain words.
FileError systemError(int error);

// An error of a failed Qt file call: the errno it left decides where it left one, else
// Qt's own kind of error; the system's words (QFileDevice::errorString) are shown
// for an error of no kind the program knows.
FileError qtFileError(int systemCode, QFileDevice::FileError error, const QString &systemWords);

// What stands where a regular file must be: a folder, or anything else that is none.
FileError notRegularFile(bool folder);
// The same judged by Qt, for the layers that ask Qt; nullopt for a regular file.
std::optional<FileError> notRegular(const QFileInfo &info);
// A file larger than a read takes.
FileError tooLarge(qint64 maxBytes);

namespace faults {
// The error a test asked the next save to fail with at `step`, taken once.
std::optional<int> takeInjected(SaveStep step);
} // namespace faults

} // namespace rq817
