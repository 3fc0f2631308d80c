#include "Backups.h"
#include "Clock.h"
#include "ConfigFile.h"
#include "ConsoleStreams.h"
#include "Ctl.h"
#include "PortStore.h"
#include "RecentFiles.h"
#include "SerialDevices.h"
#include "StandardStreams.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>

int main(int argc, char *argv[])
{
    rq817::holdClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rq817ctl"));
    QCoreApplication::setApplicationVersion(rq817::programVersion());

    // Qt decodes the arguments as UTF-8; those that do not encode back to their bytes
    // were not UTF-8.
    const QStringList arguments = QCoreApplication::arguments();
    QStringList notUtf8;
    for (int i = 1; i < argc && i < arguments.size(); ++i) {
        if (QFile::encodeName(arguments[i]) != QByteArray(argv[i]))
            notUtf8 << arguments[i];
    }

    rq817::SystemSerialDevices devices;
    rq817::SystemClock clock;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const rq817::CtlContext context{rq817::portStorePath(),
                                    devices,
                                    out,
                                    err,
                                    rq817::standardErrorIsTerminal(),
                                    clock,
                                    rq817::backupFolderPath(),
                                    notUtf8,
                                    rq817::recentFilesListPath(),
                                    QLocale::system().uiLanguages()};
    return static_cast<int>(rq817::runCtl(arguments, context));
}
