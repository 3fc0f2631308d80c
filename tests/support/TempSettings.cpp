#include "TempSettings.h"

#include "PortStore.h"
#include "UserFolders.h"

namespace rq817::test {

TempSettings::TempSettings()
{
    // Backups, the list of files used last and other data land in the test's folder too.
    const struct
    {
        const char *name;
        QString folder;
    } folders[] = {{"XDG_CONFIG_HOME", m_dir.path()},
                   {"XDG_DATA_HOME", m_dir.path() + QStringLiteral("/data")},
                   {"XDG_STATE_HOME", m_dir.path() + QStringLiteral("/state")},
                   // Windows: the roaming and the local application data.
                   {"APPDATA", m_dir.path()},
                   {"LOCALAPPDATA", m_dir.path() + QStringLiteral("/state")}};
    for (const auto &folder : folders) {
        m_previous.push_back(
            {folder.name, qgetenv(folder.name), qEnvironmentVariableIsSet(folder.name)});
        qputenv(folder.name, folder.folder.toLocal8Bit());
    }
    // Not beside the test program, as a copy unpacked from a zip would keep it.
    setProgramFolderForTests(QString());
}

TempSettings::~TempSettings()
{
    for (const Previous &previous : m_previous) {
        if (previous.wasSet)
            qputenv(previous.name, previous.value);
        else
            qunsetenv(previous.name);
    }
}

QString TempSettings::file() const
{
    return portStorePath();
}

} // namespace rq817::test
