#include "Backups.h"

#include "IniFileLock.h"
#include "RegularFiles.h"
#include "SystemErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

namespace rq817 {
namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd_HHmmss");

// Reads of one tracker within one second: more is no read, only a loop gone wrong.
constexpr int MaxSameSecond = 1000;

// A backup's name: the stem, its time, and a number when two reads fell in one second.
const QRegularExpression &backupName()
{
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9_-]+_(\\d{4}-\\d{2}-\\d{2}_\\d{6})(?:-(\\d+))?\\.json$"));
    return name;
}

// Oldest first: by the time in the name, which a copy or a touch does not change.
// The backup just made is never among them, whatever its time says: backups dated
// ahead of it (a clock that was fast) must not push it out the moment it is kept.
void removeOldest(QDir dir, int keep, const QString &justMade)
{
    struct Backup
    {
        QString time;
        int number;
        QString name;
    };
    QList<Backup> backups;
    for (const QString &name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = backupName().match(name);
        if (match.hasMatch() && name != justMade)
            backups.append({match.captured(1), match.captured(2).toInt(), name});
    }
    const qsizetype others = std::max(keep - 1, 0);
    if (backups.size() <= others)
        return;
    std::sort(backups.begin(), backups.end(), [](const Backup &a, const Backup &b) {
        return std::tie(a.time, a.number, a.name) < std::tie(b.time, b.number, b.name);
    });
    for (qsizetype i = 0; i < backups.size() - others; ++i)
        dir.remove(backups[i].name);
}

} // namespace

QString backupFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/rq817-config/backups");
}

QString settingsFileStem(const SettingsControls &settings)
{
    QString stem = settings.text(Field::Callsign).trimmed();
    if (!settings.text(Field::Ssid).isEmpty())
        stem += QLatin1Char('-') + settings.text(Field::Ssid);
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("_"));
    return stem.isEmpty() ? QStringLiteral("rq817") : stem;
}

BackupResult keepBackup(const QString &folder, const ConfigFile &file, const QDateTime &when,
                        int keep)
{
    if (!QDir().mkpath(folder))
        return {{}, QCoreApplication::translate("Backups", "%1 cannot be made").arg(folder)};
    const QDir dir(folder);
    // Another program keeping a read at the same moment would otherwise prune this one
    // between its making and its being reported as kept. A lock that cannot be had
    // does not stop the backup: the race it guards against is the rarer harm.
    IniFileLock lock(dir.filePath(QStringLiteral(".backups")));
    (void)lock.acquire();
    const QString base =
        settingsFileStem(file.settings) + QLatin1Char('_') + when.toString(TimeFormat);
    // The name is claimed by making the file, which fails when it is there: another
    // program keeping a read in the same second takes the next number, never this one.
    QString path = dir.filePath(base + QStringLiteral(".json"));
    for (int n = 2;; ++n) {
        QFile claim(path);
        errno = 0; // a failed open leaves the system's code in it
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        const int systemCode = errno;
        if (!claim.exists() || n > MaxSameSecond)
            return {{},
                    fileErrorSentence(path, "written",
                                      qtFileError(systemCode, claim.error(), claim.errorString()))};
        path = dir.filePath(QStringLiteral("%1-%2.json").arg(base).arg(n));
    }
    if (const auto error = writeConfigFile(path, file)) {
        QFile::remove(path);
        return {{}, *error};
    }
    removeOldest(dir, keep, QFileInfo(path).fileName());
    return {path, {}};
}

} // namespace rq817
