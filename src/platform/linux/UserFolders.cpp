#include "UserFolders.h"

#include <QDir>

namespace rq817 {

QString userConfigFolder()
{
    // XDG base directories: a relative XDG_CONFIG_HOME is invalid and ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base;
}

} // namespace rq817
