#include "Backups.h"
#include "ConfigFile.h"
#include "Ctl.h"
#include "SerialDevices.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rq817ctl"));
    QCoreApplication::setApplicationVersion(rq817::programVersion());

    rq817::SystemSerialDevices devices;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const rq817::CtlContext context{
        rq817::settingsFilePath(), devices, out, err, ::isatty(STDERR_FILENO) == 1,
        rq817::backupFolderPath()};
    return static_cast<int>(rq817::runCtl(QCoreApplication::arguments(), context));
}
