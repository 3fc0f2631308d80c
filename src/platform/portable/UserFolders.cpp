#include "UserFolders.h"

#include <QStandardPaths>

namespace rq817 {

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace rq817
