/*
 * Gives Qt's generic per-user folders, with no application subfolder added; empty when Qt can
 * determine none.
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace rq817
