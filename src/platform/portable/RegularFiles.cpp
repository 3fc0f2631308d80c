#include "RegularFiles.h"
#include "SystemErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace rq817 {
namespace {

// Why the Qt call on `file` that just failed failed. Qt keeps the system's code to
// itself; the errno its failing call left is taken where there is one, so errno is
// cleared before each call (see `attempt`).
FileError failureOf(const QFileDevice &file)
{
    const int systemCode = errno; // before anything else can change it
    return qtFileError(systemCode, file.error(), file.errorString());
}

// Runs a Qt file call with errno cleared, so that a failure's errno is its own.
template <typename Call> auto attempt(Call call)
{
    errno = 0;
    return call();
}

// The file a save replaces: a symbolic link's final target, else the path itself.
QString finalTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

// The target's state before a save: nullopt when it may be replaced or made.
std::optional<FileError> judgeTarget(const QString &target)
{
    const QFileInfo info(target);
    if (info.exists()) {
        if (auto problem = notRegular(info))
            return problem;
        // Replacing needs only the folder's permission, but a file its user may not
        // write is one they meant to keep as it is.
        if (!info.isWritable())
            return FileError{FileError::Kind::NoPermission,
                             QCoreApplication::translate("RegularFiles", "it is write-protected")};
        return std::nullopt;
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return FileError{FileError::Kind::Missing,
                         QCoreApplication::translate("RegularFiles", "its folder does not exist")};
    if (!folder.isDir())
        return systemError(ENOTDIR);
    return std::nullopt;
}

// The target judged, then `file` set to it and its new file beside it opened for
// unbuffered writing, so that each write says at once whether it reached the system.
std::optional<FileError> openBeside(const QString &path, QSaveFile &file)
{
    const QString target = finalTarget(path);
    if (auto problem = judgeTarget(target))
        return problem;
    file.setFileName(target);
    if (const auto fault = faults::takeInjected(faults::SaveStep::Create))
        return systemError(*fault);
    if (!attempt([&] { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }))
        return failureOf(file);
    return std::nullopt;
}

} // namespace

std::variant<QByteArray, FileError> readRegularFile(const QString &path, qint64 maxBytes)
{
    // Judged before opening: opening a FIFO would wait for a writer. What is opened
    // cannot be judged again with Qt alone.
    const QFileInfo info(path);
    if (!info.exists())
        return systemError(ENOENT);
    if (auto problem = notRegular(info))
        return *problem;
    const FileError overLimit = tooLarge(maxBytes);
    if (info.size() > maxBytes)
        return overLimit;

    QFile file(path);
    if (!attempt([&] { return file.open(QIODevice::ReadOnly); }))
        return failureOf(file);
    // One byte more than allowed tells a file that grew since it was measured.
    const QByteArray bytes = attempt([&] { return file.read(maxBytes + 1); });
    if (file.error() != QFileDevice::NoError)
        return failureOf(file);
    if (bytes.size() > maxBytes)
        return overLimit;
    return bytes;
}

// QSaveFile writes a new file beside the target, syncs it and renames it over the
// target in commit(), keeping the old file's permissions; it removes the new file
// when it is not committed. A test's fault at Sync, Close or Rename stands for a
// failing commit().
FileOutcome saveRegularFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file;
    if (auto problem = openBeside(path, file))
        return *problem;
    if (const auto fault = faults::takeInjected(faults::SaveStep::Write)) {
        file.cancelWriting();
        return systemError(*fault);
    }
    if (attempt([&] { return file.write(bytes); }) != bytes.size()) {
        const FileError error = failureOf(file);
        file.cancelWriting();
        return error;
    }
    for (const auto step :
         {faults::SaveStep::Sync, faults::SaveStep::Close, faults::SaveStep::Rename}) {
        if (const auto fault = faults::takeInjected(step)) {
            file.cancelWriting();
            return systemError(*fault);
        }
    }
    if (!attempt([&] { return file.commit(); }))
        return failureOf(file);
    return {};
}

FileOutcome checkSaveTarget(const QString &path)
{
    // The folder must take a new file: one is made, and removed when it is dropped.
    QSaveFile file;
    if (auto problem = openBeside(path, file))
        return *problem;
    file.cancelWriting();
    return {};
}

} // namespace rq817
