// Starts a program and reports how long it took until its first top-level window
// was mapped on the X display, then its resident memory a moment later.
// Usage: startup_probe <runs> <program> [args...]   (needs DISPLAY, no window manager)
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Sample
{
    double startupMs;
    long rssKiB;
};

bool measure(Display *display, char **argv, Sample &sample)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    const int fd = ConnectionNumber(display);
    bool mapped = false;
    while (!mapped) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = mapped || event.type == MapNotify;
        }
        if (mapped)
            break;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval timeout{0, 100000};
        select(fd + 1, &fds, nullptr, nullptr, &timeout);
    }
    sample.startupMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    sample.rssKiB = residentKiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XSync(display, True);
    return mapped;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <program> [args...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const int runs = std::atoi(argv[1]);
    std::vector<Sample> samples;
    for (int i = 0; i < runs; ++i) {
        Sample s{};
        if (!measure(display, argv + 2, s)) {
            std::fprintf(stderr, "%s showed no window\n", argv[2]);
            return 1;
        }
        samples.push_back(s);
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample &a, const Sample &b) { return a.startupMs < b.startupMs; });
    const Sample &median = samples[samples.size() / 2];
    std::printf("%.1f %ld %.1f %.1f\n", median.startupMs, median.rssKiB, samples.front().startupMs,
                samples.back().startupMs);
    return 0;
}
