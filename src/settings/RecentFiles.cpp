#include "RecentFiles.h"

#include "RegularFiles.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
        if (file.isString() && !file.toString().isEmpty() &&
            !stored.files.contains(file.toString()))
            stored.files << file.toString();
    }
    return stored;
}

std::optional<QString> saveList(const QString &listPath, const QStringList &files)
{
    QDir().mkpath(QFileInfo(listPath).absolutePath());
    const QJsonObject top{{FilesKey, QJsonArray::fromStringList(files)}};
    if (const FileOutcome saved = saveRegularFile(listPath, QJsonDocument(top).toJson()); !saved)
        return fileErrorSentence(listPath, "written", saved.error());
    return std::nullopt;
}

} // namespace

QString recentFilesListPath()
{
    return userStateFolder() + QStringLiteral("/rq817-config/recent-files.json");
}

RecentFiles recentFiles(const QString &listPath)
{
    Stored stored = readList(listPath);
    RecentFiles recent{{}, {}, stored.error};
    for (const QString &file : std::as_const(stored.files))
        (QFileInfo(file).isFile() ? recent.files : recent.gone) << file;
    if (!recent.gone.isEmpty()) {
        if (const auto error = saveList(listPath, recent.files))
            recent.error = *error;
    }
    return recent;
}

std::optional<QString> noteRecentFile(const QString &listPath, const QString &path)
{
    QStringList files = readList(listPath).files;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > RecentFilesKept)
        files.removeLast();
    return saveList(listPath, files);
}

} // namespace rq817
