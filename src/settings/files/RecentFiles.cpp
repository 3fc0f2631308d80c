#include "RecentFiles.h"

#include "IniFileLock.h"
#include "RegularFiles.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace rq817 {
namespace {

const QString FilesKey = QStringLiteral("recentFiles");

// A list is a few KiB at most.
constexpr qint64 MaxListBytes = 64 * 1024;

struct Stored
{
    QStringList files;
    QString error;
};

// The list as stored, as far as it can be used: absolute paths only (a relative one
// would name another file from every folder a program starts in), each once, and no
// more than are kept, however long a hand-edited or damaged list has grown.
Stored readList(const QString &listPath)
{
    if (!QFileInfo::exists(listPath))
        return {};
    auto read = readRegularFile(listPath, MaxListBytes);
    if (const auto *error = std::get_if<FileError>(&read))
        return {{}, fileErrorSentence(listPath, "read", *error)};
    const QJsonDocument document = QJsonDocument::fromJson(std::get<QByteArray>(read));
    const QJsonValue files = document.object().value(FilesKey);
    if (!files.isArray())
        return {{},
                QCoreApplication::translate("RecentFiles",
                                            "%1 holds no list of files; it is started afresh.")
                    .arg(listPath)};
    Stored stored;
    for (const QJsonValue &file : files.toArray()) {
        const QString path = file.toString();
        if (file.isString() && !path.isEmpty() && QDir::isAbsolutePath(path) &&
            !stored.files.contains(path))
            stored.files << path;
        if (stored.files.size() == RecentFilesKept)
            break;
    }
    return stored;
}

std::optional<QString> saveList(const QString &listPath, const QStringList &files)
{
    const QJsonObject top{{FilesKey, QJsonArray::fromStringList(files)}};
    if (const FileOutcome saved = saveRegularFile(listPath, QJsonDocument(top).toJson()); !saved)
        return fileErrorSentence(listPath, "written", saved.error());
    return std::nullopt;
}

// Reads, changes and saves the list under its lock, as the programs sharing it (two
// windows, rq817ctl) may each add a file at the same moment: without it, each would
// save its own copy and all but the last addition would be lost.
std::optional<QString> updateList(const QString &listPath,
                                  const std::function<QStringList(QStringList)> &change)
{
    IniFileLock lock(listPath); // makes the folder as needed
    if (const FileOutcome locked = lock.acquire(); !locked)
        return fileErrorSentence(listPath, "written", locked.error());
    return saveList(listPath, change(readList(listPath).files));
}

} // namespace

QString recentFilesListPath()
{
    return userStateFolder() + QStringLiteral("/rq817-config/recent-files.json");
}

RecentFiles recentFiles(const QString &listPath)
{
    Stored stored = readList(listPath);
    RecentFiles recent{{}, {}, {}, stored.error};
    QStringList dropped;
    for (const QString &file : std::as_const(stored.files)) {
        const QFileInfo info(file);
        if (info.isFile()) {
            recent.files << file;
            continue;
        }
        dropped << file;
        if (!info.exists())
            recent.gone << file;
        else
            recent.notFiles.append(
                {file, info.isDir() ? QCoreApplication::translate("RegularFiles", "it is a folder")
                                    : QCoreApplication::translate("RegularFiles",
                                                                  "it is not a regular file")});
    }
    if (!dropped.isEmpty()) {
        const auto error = updateList(listPath, [&dropped](QStringList files) {
            for (const QString &file : dropped)
                files.removeAll(file);
            return files;
        });
        if (error)
            recent.error = *error;
    }
    return recent;
}

std::optional<QString> noteRecentFile(const QString &listPath, const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return updateList(listPath, [&absolute](QStringList files) {
        files.removeAll(absolute);
        files.prepend(absolute);
        while (files.size() > RecentFilesKept)
            files.removeLast();
        return files;
    });
}

} // namespace rq817
