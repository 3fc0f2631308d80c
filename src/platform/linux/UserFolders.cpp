#include "UserFolders.h"

#include <QDir>

namespace rq817 {

namespace {

// XDG base directories: a relative path in the variable is invalid and ignored.
QString xdgFolder(const char *variable, const char *homeRelative)
{
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1Char('/') + QLatin1String(homeRelative);
    return base;
}

} // namespace

QString userConfigFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

QString userStateFolder()
{
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

QString portStoreFolder()
{
    return userConfigFolder() + QStringLiteral("/rq817-config");
}

void setProgramFolderForTests(const QString &) {}

} // namespace rq817
