// How long the window takes to be made, and what it is made of: the first window of a
// process (whose time includes Qt's own first use of fonts and styles, as a start-up
// pays it), then the median of later ones, made and shown offscreen; and how many
// widgets and objects one window holds. Start-up as a whole, against a minimal Qt
// program, is bench/startup.sh's.
#include "Clock.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "SerialDevices.h"
#include "WindowControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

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

class NoFiles : public rq817::FileDialogs
{
public:
    QString saveFileName(const QString &) override { return {}; }
    QString openFileName(const QString &) override { return {}; }
    void showError(const QString &) override {}
};

struct Timing
{
    double madeMs;
    double shownMs;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    NoDevices devices;
    NoQuestions questions;
    NoFiles files;
    rq817::SystemClock clock;
    const int runs = argc > 1 ? std::max(2, atoi(argv[1])) : 31;

    std::vector<Timing> timings;
    int widgets = 0;
    int objects = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        rq817::MainWindow window({nullptr, devices, questions, files, nullptr,
                                  folder.filePath(QStringLiteral("RUDEdar.ini")), [] {}, QString(),
                                  clock});
        const double made = timer.nsecsElapsed() / 1e6;
        window.show();
        QCoreApplication::processEvents();
        timings.push_back({made, timer.nsecsElapsed() / 1e6 - made});
        widgets = static_cast<int>(window.findChildren<QWidget *>().size());
        objects = static_cast<int>(window.findChildren<QObject *>().size());
    }
    std::printf("first window: made in %.1f ms, shown in %.1f ms more\n", timings[0].madeMs,
                timings[0].shownMs);
    std::vector<Timing> later(timings.begin() + 1, timings.end());
    auto median = [&](double Timing::*field) {
        std::vector<double> v;
        for (const Timing &t : later)
            v.push_back(t.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("later windows: made in %.1f ms, shown in %.1f ms more (medians of %zu)\n",
                median(&Timing::madeMs), median(&Timing::shownMs), later.size());
    std::printf("one window holds %d widgets, %d objects in all\n", widgets, objects);
    return 0;
}
