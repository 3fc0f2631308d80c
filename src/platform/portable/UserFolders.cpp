/*
 * Takes the user's folders from Qt's standard locations and derives the port store's folder from
 * the configuration one.
 */
#include "UserFolders.h"

#include <QStandardPaths>

namespace rq817 {

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString userStateFolder()
{
    // A generic location is shared between programs, so the path names none.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString portStoreFolder()
{
    return userConfigFolder() + QStringLiteral("/rq817-config");
}

void setProgramFolderForTests(const QString &) {}

} // namespace rq817
