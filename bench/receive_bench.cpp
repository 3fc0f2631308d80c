// Throughput of the receive handler with the reply decoder, on the settings record
// with the rules attached and on the real window (offscreen): ordinary reply
// traffic, and one line that never ends, which the decoder sees again after every
// byte. Each is run for 256 KiB and for 1 MiB; equal rates show the work per byte
// does not grow with what came before.
#include "Clock.h"
#include "MainWindow.h"
#include "ReceiveHandler.h"
#include "SequenceView.h"
#include "TrackerCore.h"
#include "TrackerSettings.h"
#include "TrafficLog.h"

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

constexpr qsizetype ChunkSize = 64;

QByteArray reply()
{
    const char smart[] = {0, 5, 0, 30, 0, 60, 1, 0, 2, 40, 0, 28, 0, 30};
    QByteArray r;
    r += "00 A817T V2.3\r\n01 BG5ABC9\r\n02 4\r\n03 3\r\n04 1\r\n05 2\r\n06 >/\r\n07 4\r\n";
    r += "08 0030\r\n09 RQ817 status text\r\n10 144.640MHz comment text\r\n12 13\r\n";
    r += "13 0\r\n14 1!}\r\n15 0!3011.54N/12012.69E>Fixed12\r\n16 144.6400\r\n17 1\r\n";
    r += "18 " + QByteArray(smart, sizeof smart) + "\r\n19 0\r\n20 1\r\n";
    return r;
}

QByteArray repeatedReplies(qsizetype size)
{
    const QByteArray one = reply();
    QByteArray traffic;
    traffic.reserve(size + one.size());
    while (traffic.size() < size)
        traffic += one;
    traffic.truncate(size);
    return traffic;
}

QByteArray endlessLine(qsizetype size)
{
    QByteArray line = "09 ";
    line.reserve(size);
    while (line.size() < size)
        line += char('A' + line.size() % 26);
    return line;
}

// What the record alone must keep up with; the window adds drawing, which has no goal.
constexpr double RecordGoalMBs = 1.0;

void run(const char *what, const QByteArray &input, rq817::ReceiveHandler &handler, bool goal)
{
    const auto start = std::chrono::steady_clock::now();
    for (qsizetype at = 0; at < input.size(); at += ChunkSize)
        handler.receive(QByteArrayView(input).sliced(at, std::min(ChunkSize, input.size() - at)));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const double rate = input.size() / seconds / 1e6;
    std::printf("%-44s %8lld KiB in %7.1f ms: %7.2f MB/s%s\n", what,
                static_cast<long long>(input.size() / 1024), seconds * 1e3, rate,
                goal ? (rate >= RecordGoalMBs ? "  (goal 1 MB/s: met)" : "  (goal 1 MB/s: NOT met)")
                     : "");
}

void onRecord(const char *what, const QByteArray &input)
{
    QTemporaryDir config;
    rq817::TrackerSettings settings;
    rq817::RecordedReceiveView view;
    rq817::RecordedSequenceView sequenceView;
    rq817::SystemClock clock;
    rq817::TrackerCore core(settings, sequenceView, view,
                            config.path() + QStringLiteral("/RUDEdar.ini"), clock);
    run(what, input, core.receiver(), true);
}

// The traffic log's two costs: the copy of every piece as it crosses the port (always),
// and formatting it (only while the traffic view is shown). The line brings 960 bytes
// a second.
void onTrafficLog(const QByteArray &input)
{
    using Clock = std::chrono::steady_clock;
    rq817::TrafficLog log;
    auto start = Clock::now();
    for (qsizetype at = 0; at < input.size(); at += ChunkSize)
        log.add(rq817::TrafficLog::Direction::Received, input.mid(at, ChunkSize));
    const double record = std::chrono::duration<double>(Clock::now() - start).count();

    start = Clock::now();
    qsizetype characters = 0;
    for (const auto &piece : log.pieces())
        characters += rq817::TrafficLog::format(piece).size();
    const double format = std::chrono::duration<double>(Clock::now() - start).count();
    const double kept = static_cast<double>(log.bytesKept());
    std::printf("%-44s %8lld KiB: record %7.1f MB/s, format %6.2f MB/s (%lld characters)\n",
                "traffic log: reply traffic, 64-byte pieces",
                static_cast<long long>(input.size() / 1024), input.size() / record / 1e6,
                kept / format / 1e6, static_cast<long long>(characters));
}

class NoDevices : public rq817::SerialDeviceLister
{
public:
    QList<rq817::SerialDeviceInfo> devices() const override { return {}; }
};

class NoQuestions : public rq817::Questioner
{
public:
    bool askYesNo(const QString &) override { return false; }
};

void onWindow(const char *what, const QByteArray &input)
{
    QTemporaryDir config;
    NoDevices devices;
    NoQuestions questioner;
    rq817::SystemFileDialogs files;
    rq817::SystemClock clock;
    rq817::MainWindow window({nullptr, devices, questioner, files, nullptr,
                              config.path() + QStringLiteral("/RUDEdar.ini"), [] {}, QString(),
                              clock});
    window.show();
    run(what, input, window.receiver(), false);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (qsizetype size : {qsizetype(256) * 1024, qsizetype(1024) * 1024}) {
        onRecord("record: reply traffic, 64-byte events", repeatedReplies(size));
        onRecord("record: one line \"09 ...\" with no end", endlessLine(size));
        onWindow("window: reply traffic, 64-byte events", repeatedReplies(size));
        onWindow("window: one line \"09 ...\" with no end", endlessLine(size));
        onTrafficLog(repeatedReplies(size));
    }
    return 0;
}
