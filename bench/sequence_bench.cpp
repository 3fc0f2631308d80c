// The pauses of a full write and of a read the tracker never answers, as a tracker
// on a pseudo-terminal sees them: how far each gap between two commands overshoots
// the pause the program was to make, and the CPU the program used meanwhile.
#include "Clock.h"
#include "CpuTime.h"
#include "FakeTracker.h"
#include "LoadDefault.h"
#include "PortNames.h"
#include "PortStore.h"
#include "QtSerialComm.h"
#include "SequenceView.h"
#include "TrackerCore.h"
#include "TrackerSettings.h"
#include "WriteCommands.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace rq817;
using Steady = std::chrono::steady_clock;

namespace {

constexpr double MaxOvershootMs = 20;

// Arrival time of each command: a chunk that begins with "@" starts one (the alias
// code of the digipeater command arrives on its own and belongs to the one before).
QVector<Steady::time_point> commandArrivals(const sim::FakeTracker &tracker)
{
    QVector<Steady::time_point> starts;
    for (const auto &chunk : tracker.chunks()) {
        if (chunk.bytes.startsWith('@'))
            starts << chunk.at;
    }
    return starts;
}

void report(const char *what, const QVector<Steady::time_point> &arrivals,
            const QVector<int> &pauses, double cpu, double wall)
{
    QVector<double> overshoot;
    for (int i = 0; i + 1 < arrivals.size() && i < pauses.size(); ++i) {
        const double gap =
            std::chrono::duration<double, std::milli>(arrivals[i + 1] - arrivals[i]).count();
        overshoot << gap - pauses[i];
    }
    std::sort(overshoot.begin(), overshoot.end());
    if (overshoot.isEmpty()) {
        std::printf("%s: no pauses seen\n", what);
        return;
    }
    std::printf("%-28s %2lld pauses, overshoot min %+.2f ms, median %+.2f ms, max %+.2f ms; "
                "CPU %.1f ms in %.2f s = %.2f %% of one core\n",
                what, static_cast<long long>(overshoot.size()), overshoot.front(),
                overshoot[overshoot.size() / 2], overshoot.back(), cpu * 1e3, wall,
                100.0 * cpu / wall);
    const bool met = overshoot.front() >= 0 && overshoot.back() < MaxOvershootMs;
    std::printf("  goal: every pause at least as long as asked and at most %.0f ms longer, "
                "CPU under 2 %% of a core: %s\n",
                MaxOvershootMs, met && cpu / wall < 0.02 ? "met" : "NOT met");
}

template <typename Run>
void measure(const char *what, sim::FakeTracker &tracker, Run run, const QVector<int> &pauses)
{
    tracker.clearReceived();
    const double cpuBefore = cpuSeconds();
    const auto start = Steady::now();
    run();
    const double wall = std::chrono::duration<double>(Steady::now() - start).count();
    const double cpu = cpuSeconds() - cpuBefore;
    report(what, commandArrivals(tracker), pauses, cpu, wall);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    sim::FakeTracker tracker;
    tracker.nameAs(1, portStorePath());
    QtSerialComm comm([](int n) { return portEntry(n, portStorePath()); });
    TrackerSettings settings;
    RecordedReceiveView receiveView;
    RecordedSequenceView view;
    view.setPortText(QStringLiteral("COM1"));
    SystemClock clock;
    TrackerCore core(comm, settings, view, receiveView, portStorePath(), clock);

    loadDefaults(settings);

    measure(
        "read, never answered", tracker, [&] { core.read(); }, QVector<int>(29, 500));
    std::printf("  status: %s\n",
                qPrintable(view.status().replace(QLatin1String("\r\n"), QLatin1String(" / "))));

    QVector<int> writePauses;
    for (const WriteCommand &c : writeCommands())
        writePauses << c.pauseMs;
    measure(
        "write, factory values", tracker, [&] { core.write(); }, writePauses);
    std::printf("  status: %s\n", qPrintable(view.status()));
    return 0;
}
