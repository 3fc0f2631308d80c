// CPU time used by a wait of 2000 ms on the system clock, as a share of one core.
#include "Clock.h"
#include "CpuTime.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    rq817::SystemClock clock;
    for (int run = 1; run <= 3; ++run) {
        const double cpuBefore = cpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        clock.wait(2000);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        const double cpu = cpuSeconds() - cpuBefore;
        std::printf("wait(2000) run %d: lasted %.1f ms, CPU %.2f ms = %.3f %% of one core "
                    "(goal: under 2 %%)\n",
                    run, wall * 1e3, cpu * 1e3, 100.0 * cpu / wall);
    }
    return 0;
}
