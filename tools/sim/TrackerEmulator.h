#pragma once

#include "FakeTracker.h"
#include "TrackerModel.h"

#include <QVector>
#include <chrono>
#include <functional>
#include <memory>

namespace rq817::sim {

// A tracker on a pseudo-terminal that answers by itself: a FakeTracker whose arriving
// bytes go to a TrackerModel, whose answers go straight back. The program opens
// devicePath() (or the COMn entered with port().nameAs) as it would a real port.
//
// Everything here may be called from any thread; the model is only ever touched
// under the emulator's lock.
class TrackerEmulator
{
public:
    using Clock = FakeTracker::Clock;

    struct Arrival
    {
        TrackerCommand command;
        Clock::time_point at; // when its first byte arrived
    };

    explicit TrackerEmulator(const TrackerModel &model = TrackerModel::factory());
    ~TrackerEmulator();
    TrackerEmulator(const TrackerEmulator &) = delete;
    TrackerEmulator &operator=(const TrackerEmulator &) = delete;

    // The terminal itself: device path, COMn entry, raw bytes received, extra sends.
    FakeTracker &port() { return m_port; }
    const FakeTracker &port() const { return m_port; }
    QString devicePath() const { return m_port.devicePath(); }

    // A copy of the model as it stands: settings, knobs, commands so far.
    TrackerModel model() const;
    // Changes the model in place, e.g. edit([](TrackerModel &m) { m.setAcknowledges(false); }).
    void edit(const std::function<void(TrackerModel &)> &change);

    // Every answer goes out this long after the bytes that asked for it arrived.
    void setAnswerDelay(std::chrono::milliseconds delay);
    // A command still short of bytes when the line has been silent this long is taken
    // as it stands. 250 ms by default: the program never pauses inside a command, and
    // the next command's "@" ends a short one sooner anyway.
    void setQuietGap(std::chrono::milliseconds gap);

    // Called with each command as it is taken, on one of the emulator's threads.
    void setObserver(std::function<void(const Arrival &)> observer);

    QVector<Arrival> arrivals() const;
    QVector<TrackerCommand> commands() const;
    // Forgets the commands and the bytes received; settings and knobs stay.
    void clear();

    // Dispatches the calling thread's events, as the program's side needs, until at
    // least `count` commands have been taken or the timeout passes.
    bool waitForCommands(int count, std::chrono::milliseconds timeout);

private:
    struct Impl;
    FakeTracker m_port;
    std::unique_ptr<Impl> d;
};

} // namespace rq817::sim
