#include "SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace rq817 {
namespace {

struct InjectedFault
{
    faults::SaveStep step;
    int error;
};
std::optional<InjectedFault> injected;

// The errors told in plain words; any other keeps the system's.
struct PlainError
{
    int error;
    FileError::Kind kind;
    const char *reason;
};
const PlainError plainErrors[] = {
    {ENOENT, FileError::Kind::Missing, "there is no such file or folder"},
    {EISDIR, FileError::Kind::Folder, "it is a folder"},
    {EACCES, FileError::Kind::NoPermission, "permission denied"},
    {EPERM, FileError::Kind::NoPermission, "permission denied"},
    {ENOSPC, FileError::Kind::DiskFull, "the disk is full"},
#ifdef EDQUOT
    {EDQUOT, FileError::Kind::DiskFull, "the disk is full"},
#endif
    {EROFS, FileError::Kind::ReadOnly, "the disk is read-only"},
};

FileError otherError(QString words)
{
    if (!words.isEmpty())
        words[0] = words[0].toLower();
    return {FileError::Kind::Other, words};
}

} // namespace

FileError systemError(int error)
{
    for (const PlainError &plain : plainErrors) {
        if (plain.error == error)
            return {plain.kind, QLatin1String(plain.reason)};
    }
    return otherError(QString::fromLocal8Bit(std::strerror(error)));
}

FileError systemError(const QString &systemWords)
{
    for (const PlainError &plain : plainErrors) {
        if (systemWords == qt_error_string(plain.error))
            return {plain.kind, QLatin1String(plain.reason)};
    }
    return otherError(systemWords);
}

QString fileErrorSentence(const QString &path, const char *done, const FileError &error)
{
    return QStringLiteral("%1 cannot be %2: %3.").arg(path, QLatin1String(done), error.reason);
}

void faults::failNextSave(SaveStep step, int error)
{
    injected = InjectedFault{step, error};
}

std::optional<int> faults::takeInjected(SaveStep step)
{
    if (!injected || injected->step != step)
        return std::nullopt;
    const int error = injected->error;
    injected.reset();
    return error;
}

} // namespace rq817
