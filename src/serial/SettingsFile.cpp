#include "SettingsFile.h"

#include "IniFile.h"

#include <QDir>
#include <utility>

namespace rq817 {

QString settingsFilePath()
{
    // XDG base directories: a relative XDG_CONFIG_HOME is invalid and ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/rq817-config/RUDEdar.ini");
}

bool WriteCommSet(const QString &settingsFile, const QString &portNo, const QString &baudRate,
                  const QString &stopBits, const QString &parity, const QString &dataBits,
                  const QString &flowControl, const QString &inBuff, const QString &outBuff)
{
    const std::pair<const char *, const QString &> entries[] = {
        {"par5", portNo},   {"par4", baudRate},    {"par1", stopBits}, {"par3", parity},
        {"par2", dataBits}, {"par0", flowControl}, {"InBuff", inBuff}, {"OutBuff", outBuff},
    };
    bool allWritten = true;
    for (const auto &[key, value] : entries)
        allWritten &= WriteINI(SettingsSection, QLatin1String(key), value, settingsFile);
    return allWritten;
}

CommSettings readCommSettings(const QString &settingsFile)
{
    // One reading of the file; each key as ReadINI finds it, the first of its name.
    const QList<IniEntry> entries = iniEntries(SettingsSection, settingsFile);
    auto read = [&](const char *key) {
        for (const IniEntry &entry : entries) {
            if (entry.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
                return entry.value;
        }
        return QString();
    };
    return {read("par5"), read("par0"), read("InBuff"), read("OutBuff")};
}

CommSettings commSettingsFor(const QString &port)
{
    return {port, QStringLiteral("0"), QStringLiteral("2048"), QStringLiteral("2048")};
}

bool storePortChoice(const QString &settingsFile, const QString &port)
{
    const CommSettings comm = commSettingsFor(port);
    return WriteCommSet(settingsFile, comm.port, QStringLiteral("9600"), QStringLiteral("1"),
                        QStringLiteral("n"), QStringLiteral("8"), comm.flowControl, comm.inBuff,
                        comm.outBuff);
}

} // namespace rq817
