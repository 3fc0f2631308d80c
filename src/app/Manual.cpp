/*
 * Builds the candidate folders from path text alone, then looks on disk for the first that holds
 * the manual.
 */
#include "Manual.h"

#include <QDir>
#include <QFileInfo>

namespace rq817 {

QStringList manualFolders(const QString &programFolder, const QStringList &dataFolders)
{
    const QString documentation = QStringLiteral("doc/rq817-config");
    QStringList folders{
        QDir::cleanPath(programFolder + QStringLiteral("/../share/") + documentation)};
    for (const QString &data : dataFolders) {
        const QString folder = QDir::cleanPath(data + QLatin1Char('/') + documentation);
        // Cleaned paths compare equal: program folder /usr/bin and data folder /usr/share give one
        // entry.
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString installedManual(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QFileInfo manual(folder + QLatin1Char('/') + ManualFileName);
        // A directory of that name or an unreadable file is passed over for the next folder.
        if (manual.isFile() && manual.isReadable())
            return manual.absoluteFilePath();
    }
    return {};
}

} // namespace rq817
