// The settings file as it grows. Every call reads (and a write rewrites) the whole
// file, so each figure is the cost of one call on a file of that size: readIniValue of
// the last key, writeIniValue of a key, iniKeys of [Ports], on files of 1 KiB, 1 MiB in one
// long line, 1 MiB in many lines and 100,000 lines. Then the naming of new devices at
// start-up (assignNewDevices) with 1,000, 4,000 and 16,000 entries in [Ports], and
// how its time grows with them: exponent 1 is linear, 2 quadratic. Last, files of
// 1.5 to 12 MB of short valid lines, as a preferences file grown by a fault or a
// hostile hand is: one reading and one writing of each, their growth, and the peak
// memory the largest took beyond the file's own bytes.
// Usage: settings_file_bench [--quick]   (--quick stops the naming at 4,000 entries
//                                         and the large files at 6 MB)
#include "IniFile.h"
#include "PortNames.h"
#include "PortStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/resource.h>

using namespace rq817;
using Clock = std::chrono::steady_clock;

namespace {

// The entries the program itself keeps, last in the file, so that a look-up passes
// every line before them.
const QByteArray ProgramEntries = "par5=COM1\npar4=9600\npar1=1\npar3=0\npar2=8\npar0=0\n"
                                  "InBuff=2048\nOutBuff=2048\n";

QByteArray settingsFile(const QByteArray &filler)
{
    return "[Ports]\nCOM1=/dev/ttyUSB0\nCOM2=/dev/ttyS0\n\n[RUDEdar]\n" + filler + ProgramEntries;
}

// Lines made from `format` with 0, 1, 2, ... until there are `count` of them or
// they fill `bytes`.
QByteArray lines(const char *format, qsizetype count, qsizetype bytes = -1)
{
    QByteArray out;
    char line[64];
    for (long long i = 0; i < count && (bytes < 0 || out.size() < bytes); ++i) {
        std::snprintf(line, sizeof line, format, i);
        out += line;
    }
    return out;
}

void save(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Median milliseconds of `run`, repeated until about `budget` seconds have passed
// (at least 3 times where one run is short enough, at most 200). `prepare` runs
// untimed before each.
double medianMs(
    const std::function<void()> &run, double budget = 0.5,
    const std::function<void()> &prepare = [] {})
{
    std::vector<double> ms;
    double spent = 0;
    while (ms.size() < 200 && (ms.size() < 3 || spent < budget)) {
        prepare();
        const auto start = Clock::now();
        run();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ms.push_back(seconds * 1e3);
        spent += seconds;
        if (spent > budget && seconds > budget / 3)
            break;
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void fileOperations(const QString &folder)
{
    struct Case
    {
        const char *what;
        QByteArray filler;
    };
    const Case cases[] = {
        {"1 KiB", lines("Text%lld=value of a text box\n", 1 << 30, 1024 - settingsFile({}).size())},
        {"1 MiB, one long line", "Comment=" + QByteArray(1024 * 1024, 'x') + '\n'},
        {"1 MiB, many lines", lines("Entry%06lld=a value of some length\n", 1 << 30, 1024 * 1024)},
        {"100,000 lines", lines("k%06lld=v\n", 100000)},
    };

    std::printf("%-22s %9s %7s %11s %11s %11s\n", "settings file", "bytes", "lines", "readIniValue",
                "writeIniValue", "iniKeys");
    for (const Case &c : cases) {
        const QString path = folder + QStringLiteral("/RUDEdar.ini");
        const QByteArray content = settingsFile(c.filler);
        save(path, content);

        const double read = medianMs([&] {
            if (readIniValue(CommSettingsSection, QStringLiteral("OutBuff"), path).isEmpty())
                std::fprintf(stderr, "readIniValue found nothing\n");
        });
        bool other = false;
        const double write = medianMs([&] {
            other = !other;
            if (!writeIniValue(CommSettingsSection, QStringLiteral("par5"),
                               other ? QStringLiteral("COM2") : QStringLiteral("COM1"), path))
                std::fprintf(stderr, "writeIniValue failed\n");
        });
        const double keys = medianMs([&] {
            if (iniKeys(PortsSection, path).size() != 2)
                std::fprintf(stderr, "iniKeys found the wrong keys\n");
        });
        std::printf("%-22s %9lld %7lld %8.3f ms %8.3f ms %8.3f ms\n", c.what,
                    static_cast<long long>(content.size()),
                    static_cast<long long>(content.count('\n')), read, write, keys);
    }
}

void startupNaming(const QString &folder, bool quick)
{
    // Entries beyond COM16 leave every listed number free, so the new device is
    // named and written as at a real start-up.
    const QList<SerialDeviceInfo> devices = {
        {QStringLiteral("/dev/ttyUSB7"),
         QStringLiteral("/dev/serial/by-id/usb-New_Adapter-if00-port0"),
         QStringLiteral("USB serial adapter")}};
    const QString path = folder + QStringLiteral("/RUDEdar.ini");

    std::printf("\n%-35s %11s %12s   %s\n", "assignNewDevices, one new device", "time", "per entry",
                "growth");
    std::vector<int> counts = {1000, 4000, 16000};
    if (quick)
        counts.pop_back();
    double previousMs = 0;
    int previousCount = 0;
    for (int count : counts) {
        QByteArray content = "[Ports]\n";
        for (int n = LastPortNumber + 1; n <= LastPortNumber + count; ++n)
            content += "COM" + QByteArray::number(n) + "=/dev/serial/by-id/usb-Adapter_" +
                       QByteArray::number(n) + "-if00-port0\n";
        content += "\n[RUDEdar]\n" + ProgramEntries;
        const double ms =
            medianMs([&] { assignNewDevices(devices, path); }, 2.0, [&] { save(path, content); });
        if (readIniValue(PortsSection, QStringLiteral("COM1"), path).isEmpty())
            std::fprintf(stderr, "the new device got no name\n");

        std::printf("%6d entries in [Ports]%10s %8.1f ms %9.1f us", count, "", ms,
                    ms * 1e3 / count);
        if (previousCount) {
            const double exponent =
                std::log(ms / previousMs) / std::log(double(count) / previousCount);
            std::printf("   x%.0f entries: x%.1f time, exponent %.2f",
                        double(count) / previousCount, ms / previousMs, exponent);
        }
        std::printf("\n");
        previousMs = ms;
        previousCount = count;
    }
}

// Peak resident memory of the process so far, in MiB.
double peakMib()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void largeFiles(const QString &folder, bool quick)
{
    const QString path = folder + QStringLiteral("/preferences.ini");
    std::printf("\n%-28s %10s %12s %12s   %s\n", "short lines (a=b) in a file", "lines",
                "readIniValue", "writeIniValue", "growth of the reading");
    std::vector<qsizetype> sizes = {1'500'000, 3'000'000, 6'000'000, 12'000'000};
    if (quick)
        sizes.pop_back();
    const double before = peakMib();
    double previousMs = 0;
    qsizetype previousSize = 0;
    for (const qsizetype size : sizes) {
        // Another program's section first, so that the look-up passes every line.
        QByteArray content = "[Other]\n";
        content.reserve(size + 64);
        while (content.size() < size)
            content += "a=b\n";
        content += "[General]\nLanguage=de\n";
        save(path, content);
        const double read = medianMs(
            [&] {
                if (readIniValue(QStringLiteral("General"), QStringLiteral("Language"), path) !=
                    QLatin1String("de"))
                    std::fprintf(stderr, "readIniValue found nothing\n");
            },
            1.0);
        bool other = false;
        const double write = medianMs(
            [&] {
                other = !other;
                if (!writeIniValue(QStringLiteral("General"), QStringLiteral("Language"),
                                   other ? QStringLiteral("fr") : QStringLiteral("de"), path))
                    std::fprintf(stderr, "writeIniValue failed\n");
            },
            1.0);
        std::printf("%6.1f MB%20s %10lld %9.1f ms %10.1f ms", size / 1e6, "",
                    static_cast<long long>(content.count('\n')), read, write);
        if (previousSize) {
            const double exponent =
                std::log(read / previousMs) / std::log(double(size) / previousSize);
            std::printf("   x%.0f bytes: x%.1f time, exponent %.2f", double(size) / previousSize,
                        read / previousMs, exponent);
        }
        std::printf("\n");
        previousMs = read;
        previousSize = size;
    }
    std::printf("peak memory beyond what the program held before: %.1f MiB for the largest "
                "file of %.1f MiB (its bytes, read and written, are counted)\n",
                peakMib() - before, sizes.back() / 1048576.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    QTemporaryDir folder;
    fileOperations(folder.path());
    startupNaming(folder.path(), quick);
    largeFiles(folder.path(), quick);
    return 0;
}
