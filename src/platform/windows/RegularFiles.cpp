#include "RegularFiles.h"
#include "SystemErrors.h"
#include "WindowsErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#include <windows.h>

namespace rq817 {
namespace {

// A Windows error in plain words, as systemError() gives an errno.
FileError windowsError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return systemError(ENOENT);
    case ERROR_ACCESS_DENIED:
        return systemError(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return systemError(ENOSPC);
    case ERROR_WRITE_PROTECT:
        return systemError(EROFS);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {FileError::Kind::Locked,
                QCoreApplication::translate("RegularFiles", "another program has it open")};
    default:
        return {FileError::Kind::Other, windows::systemMessage(error)};
    }
}

// The file a save replaces: a symbolic link's final target, else the path itself.
QString finalTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

std::optional<FileError> judgeTarget(const QString &target)
{
    const QFileInfo info(target);
    if (info.exists())
        return notRegular(info);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return FileError{FileError::Kind::Missing,
                         QCoreApplication::translate("RegularFiles", "its folder does not exist")};
    if (!folder.isDir())
        return systemError(ENOTDIR);
    return std::nullopt;
}

// A new file beside the target, made for writing with nobody else let in.
struct NewFile
{
    QString path;
    HANDLE handle = INVALID_HANDLE_VALUE;

    ~NewFile()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (!path.isEmpty())
            DeleteFileW(windows::nativePath(path).c_str());
    }
};

std::optional<FileError> makeBeside(const QString &target, NewFile &file)
{
    if (const auto fault = faults::takeInjected(faults::SaveStep::Create))
        return systemError(*fault);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path =
            QStringLiteral("%1.%2.new")
                .arg(target)
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        file.handle = CreateFileW(windows::nativePath(path).c_str(), GENERIC_WRITE | DELETE, 0,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file.handle != INVALID_HANDLE_VALUE) {
            file.path = path;
            return std::nullopt;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return windowsError(GetLastError());
    }
    return windowsError(ERROR_FILE_EXISTS);
}

} // namespace

std::variant<QByteArray, FileError> readRegularFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return systemError(ENOENT);
    if (auto problem = notRegular(info))
        return *problem;
    const FileError overLimit = tooLarge(maxBytes);
    if (info.size() > maxBytes)
        return overLimit;

    // Others may read and replace the file meanwhile: a save beside it replaces it whole.
    const HANDLE file = CreateFileW(windows::nativePath(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return windowsError(GetLastError());
    // What was opened is judged again: a device or a pipe is no file on disk.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return *notRegular(QFileInfo());
    }
    QByteArray bytes;
    // One byte more than allowed tells a file that grew since it was measured.
    bytes.resize(static_cast<qsizetype>(maxBytes + 1));
    qsizetype got = 0;
    while (got < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file, bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &read,
                      nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            return windowsError(error);
        }
        if (read == 0)
            break;
        got += read;
    }
    CloseHandle(file);
    bytes.truncate(got);
    if (bytes.size() > maxBytes)
        return overLimit;
    return bytes;
}

// The bytes go into a new file beside the target, are flushed to the disk, and the
// new file then takes the target's place in one step: ReplaceFileW keeps the old
// file's attributes and access rights; a new target is moved into place with the
// move itself written through.
FileOutcome saveRegularFile(const QString &path, const QByteArray &bytes)
{
    const QString target = finalTarget(path);
    if (auto problem = judgeTarget(target))
        return *problem;
    NewFile file;
    if (auto problem = makeBeside(target, file))
        return *problem;
    if (const auto fault = faults::takeInjected(faults::SaveStep::Write))
        return systemError(*fault);
    qsizetype written = 0;
    while (written < bytes.size()) {
        DWORD done = 0;
        if (!WriteFile(file.handle, bytes.constData() + written,
                       static_cast<DWORD>(qMin<qsizetype>(bytes.size() - written, 1 << 20)), &done,
                       nullptr))
            return windowsError(GetLastError());
        written += done;
    }
    if (const auto fault = faults::takeInjected(faults::SaveStep::Sync))
        return systemError(*fault);
    if (!FlushFileBuffers(file.handle))
        return windowsError(GetLastError());
    if (const auto fault = faults::takeInjected(faults::SaveStep::Close))
        return systemError(*fault);
    CloseHandle(std::exchange(file.handle, INVALID_HANDLE_VALUE));
    if (const auto fault = faults::takeInjected(faults::SaveStep::Rename))
        return systemError(*fault);

    const std::wstring from = windows::nativePath(file.path);
    const std::wstring to = windows::nativePath(target);
    bool replaced = false;
    if (QFileInfo::exists(target))
        replaced = ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                nullptr, nullptr);
    // A target on a file system without ReplaceFileW's extras, or none yet.
    if (!replaced &&
        !MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return windowsError(GetLastError());
    file.path.clear();
    return {};
}

FileOutcome checkSaveTarget(const QString &path)
{
    const QString target = finalTarget(path);
    if (auto problem = judgeTarget(target))
        return *problem;
    // The folder must take a new file: one is made, and removed at once.
    NewFile file;
    if (auto problem = makeBeside(target, file))
        return *problem;
    return {};
}

} // namespace rq817
