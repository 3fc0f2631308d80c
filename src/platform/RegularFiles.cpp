#include "SystemErrors.h"

#include <QCoreApplication>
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
    {ENOENT, FileError::Kind::Missing,
     QT_TRANSLATE_NOOP("RegularFiles", "there is no such file or folder")},
    {EISDIR, FileError::Kind::Folder, QT_TRANSLATE_NOOP("RegularFiles", "it is a folder")},
    {EACCES, FileError::Kind::NoPermission, QT_TRANSLATE_NOOP("RegularFiles", "permission denied")},
    {EPERM, FileError::Kind::NoPermission, QT_TRANSLATE_NOOP("RegularFiles", "permission denied")},
    {ENOSPC, FileError::Kind::DiskFull, QT_TRANSLATE_NOOP("RegularFiles", "the disk is full")},
#ifdef EDQUOT
    {EDQUOT, FileError::Kind::DiskFull, QT_TRANSLATE_NOOP("RegularFiles", "the disk is full")},
#endif
    {EROFS, FileError::Kind::ReadOnly, QT_TRANSLATE_NOOP("RegularFiles", "the disk is read-only")},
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
            return {plain.kind, QCoreApplication::translate("RegularFiles", plain.reason), error};
    }
    FileError other = otherError(QString::fromLocal8Bit(std::strerror(error)));
    other.systemCode = error;
    return other;
}

FileError notRegularFile(bool folder)
{
    if (folder)
        return {FileError::Kind::Folder,
                QCoreApplication::translate("RegularFiles", "it is a folder")};
    return {FileError::Kind::NotRegular,
            QCoreApplication::translate("RegularFiles", "it is not a regular file")};
}

std::optional<FileError> notRegular(const QFileInfo &info)
{
    if (info.isFile() && !info.isDir())
        return std::nullopt;
    return notRegularFile(info.isDir());
}

FileError tooLarge(qint64 maxBytes)
{
    return {FileError::Kind::TooLarge,
            QCoreApplication::translate("RegularFiles", "it is larger than %1 KiB")
                .arg(maxBytes / 1024)};
}

FileError qtFileError(int systemCode, QFileDevice::FileError error, const QString &systemWords)
{
    for (const PlainError &plain : plainErrors) {
        if (plain.error == systemCode)
            return systemError(systemCode);
    }
    if (error == QFileDevice::PermissionsError)
        return systemError(EACCES);
    FileError other = otherError(systemWords);
    other.systemCode = systemCode;
    return other;
}

QString fileErrorSentence(const QString &path, const char *done, const FileError &error)
{
    // Whole sentences, so that a translation can put the verb where its language wants it.
    const QLatin1String how(done);
    if (how == QLatin1String("read"))
        return QCoreApplication::translate("RegularFiles", "%1 cannot be read: %2.")
            .arg(path, error.reason);
    if (how == QLatin1String("written"))
        return QCoreApplication::translate("RegularFiles", "%1 cannot be written: %2.")
            .arg(path, error.reason);
    return QStringLiteral("%1 cannot be %2: %3.").arg(path, how, error.reason);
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
