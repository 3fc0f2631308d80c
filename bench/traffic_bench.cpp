// The traffic view shown (offscreen) under line noise: the process's resident memory
// before and after, its peak, the text the view holds and the time until the view has
// caught up and drawn itself. Noise comes in 64-byte pieces, in one 28 MB piece as one
// huge read would bring it, and a byte at a time; each case runs in a process of its
// own, so that each peak is its own.
#include "CpuTime.h"
#include "FileDialogs.h"
#include "TrafficLog.h"
#include "TrafficView.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class NoFiles : public rq817::FileDialogs
{
public:
    QString saveFileName(const QString &) override { return {}; }
    QString openFileName(const QString &) override { return {}; }
    void showError(const QString &) override {}
};

// A line of /proc/self/status in MiB, e.g. "VmRSS" or "VmHWM".
double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(817);
    for (char &c : bytes)
        c = static_cast<char>(random.bounded(256));
    return bytes;
}

// Feeds `size` bytes of noise in pieces of `pieceSize`, a serial read's worth (4 KiB)
// between two turns of the event loop, then lets the view catch up and draw itself.
void feed(const char *what, qsizetype size, qsizetype pieceSize, int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rq817::TrafficLog log;
    NoFiles files;
    rq817::TrafficView view(log, files);
    view.show();
    QCoreApplication::processEvents();
    const double before = statusMiB("VmRSS");
    QByteArray input = noise(size);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    constexpr qsizetype ReadSize = 4096;
    for (qsizetype at = 0; at < input.size(); at += pieceSize) {
        log.add(rq817::TrafficLog::Direction::Received, input.mid(at, pieceSize));
        if ((at + pieceSize) % ReadSize == 0)
            QCoreApplication::processEvents();
    }
    input = QByteArray();
    const auto *catchUp = view.findChild<QTimer *>();
    while (catchUp->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    view.repaint();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuStart;

    const auto *text = view.findChild<QPlainTextEdit *>();
    std::printf("| %-28s | %5.1f MiB | %5.1f MiB | %6.1f MiB | %5.2f Mi | %4.2f MiB | %5.2f s "
                "(CPU %5.2f s) |\n",
                what, before, statusMiB("VmRSS"), statusMiB("VmHWM"),
                text->document()->characterCount() / 1048576.0, log.bytesKept() / 1048576.0,
                seconds, cpu);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    struct Case
    {
        const char *what;
        qsizetype size;
        qsizetype pieceSize;
    };
    const Case cases[] = {
        {"10 MB noise, 64-byte pieces", 10'000'000, 64},
        {"28 MB noise, one piece", 28'000'000, 28'000'000},
        {"1 MB noise, 1-byte pieces", 1'000'000, 1},
    };
    std::printf("| Input | RSS before | RSS after | Peak (VmHWM) | View's text, characters | "
                "Log | Fed and shown in |\n|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const Case &c : cases) {
        const pid_t child = fork();
        if (child == 0) {
            feed(c.what, c.size, c.pieceSize, argc, argv);
            return 0;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::printf("| %s | did not finish (status %d) |\n", c.what, status);
    }
    return 0;
}
