// A second program sharing a port store, for the tests of the file's lock:
//
//   ini_store_helper store FILE NAME COUNT   stores COUNT times, each time two entries
//                                            of its own (NAME<i>a, NAME<i>b in [Entries])
//                                            and a port choice (COM<i> in [RUDEdar]);
//                                            exit status 1 if any store failed
//   ini_store_helper hold FILE               takes the file's lock, says "held" and
//                                            keeps it until it is killed
#include "IniFile.h"
#include "IniFileLock.h"
#include "PortStore.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <thread>

using namespace rq817;

namespace {

int store(const QString &file, const QString &name, int count)
{
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const QString value = QString::number(i);
        FileOutcome stored = writeIniEntries(
            QStringLiteral("Entries"),
            {{name + value + QLatin1Char('a'), value}, {name + value + QLatin1Char('b'), value}},
            file);
        if (stored)
            stored = storePortChoice(file, QStringLiteral("COM%1").arg(i % 16 + 1));
        if (!stored) {
            std::fprintf(stderr, "%s: store %d failed: %s\n", qPrintable(name), i,
                         qPrintable(stored.reason()));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

int hold(const QString &file)
{
    IniFileLock lock(file);
    if (const FileOutcome locked = lock.acquire(); !locked) {
        std::fprintf(stderr, "no lock: %s\n", qPrintable(locked.reason()));
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("store"))
        return store(args[2], args[3], args[4].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("hold"))
        return hold(args[2]);
    std::fprintf(stderr, "usage: ini_store_helper store FILE NAME COUNT | hold FILE\n");
    return 2;
}
