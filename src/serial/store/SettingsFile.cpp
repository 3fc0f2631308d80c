#include "SettingsFile.h"

#include "IniFile.h"
#include "UserFolders.h"

namespace rq817 {

QString settingsFilePath()
{
    return settingsFolder() + QStringLiteral("/RUDEdar.ini");
}

FileOutcome writeCommSettings(const QString &settingsFile, const QString &portNo,
                              const QString &baudRate, const QString &stopBits,
                              const QString &parity, const QString &dataBits,
                              const QString &flowControl, const QString &inBuff,
                              const QString &outBuff)
{
    // One write of all eight: a program reading the file in between never sees a new
    // port with old line settings, and another program storing at the same time
    // cannot slip its copy of the file between two of them.
    return writeIniEntries(SettingsSection,
                           {{QStringLiteral("par5"), portNo},
                            {QStringLiteral("par4"), baudRate},
                            {QStringLiteral("par1"), stopBits},
                            {QStringLiteral("par3"), parity},
                            {QStringLiteral("par2"), dataBits},
                            {QStringLiteral("par0"), flowControl},
                            {QStringLiteral("InBuff"), inBuff},
                            {QStringLiteral("OutBuff"), outBuff}},
                           settingsFile);
}

CommSettings readCommSettings(const QString &settingsFile)
{
    // One reading of the file; each key as readIniValue finds it, the first of its name.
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

FileOutcome storePortChoice(const QString &settingsFile, const QString &port)
{
    const CommSettings comm = commSettingsFor(port);
    return writeCommSettings(settingsFile, comm.port, QStringLiteral("9600"), QStringLiteral("1"),
                             QStringLiteral("n"), QStringLiteral("8"), comm.flowControl,
                             comm.inBuff, comm.outBuff);
}

} // namespace rq817
