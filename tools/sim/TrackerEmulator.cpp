#include "TrackerEmulator.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace rq817::sim {

using namespace std::chrono;

struct TrackerEmulator::Impl
{
    Impl(FakeTracker &port, const TrackerModel &model)
        : port(port)
        , model(model)
    {
    }

    FakeTracker &port;

    mutable std::mutex mutex;
    std::condition_variable changed;
    TrackerModel model;
    QVector<Arrival> arrivals;
    int taken = 0; // the model's commands already among the arrivals

    // Where each received chunk begins in the stream, for the arrival time of a
    // command's first byte; only chunks that a waiting command may still need are kept.
    struct ChunkStart
    {
        qint64 offset;
        Clock::time_point at;
    };
    std::deque<ChunkStart> chunkStarts;
    qint64 fed = 0;
    Clock::time_point lastArrival;

    milliseconds delay{0};
    milliseconds quietGap{250};
    struct Due
    {
        Clock::time_point at;
        QByteArray bytes;
    };
    std::deque<Due> due;
    std::function<void(const Arrival &)> observer;

    bool stopping = false;
    std::thread timer;

    QByteArray respond(const FakeTracker::Chunk &chunk);
    void timerLoop();
    QVector<Arrival> collect(); // the caller holds the mutex
    Clock::time_point timeOf(qint64 offset) const;
    void prune();
};

QVector<TrackerEmulator::Arrival> TrackerEmulator::Impl::collect()
{
    QVector<Arrival> fresh;
    const QVector<TrackerCommand> &commands = model.commands();
    for (; taken < commands.size(); ++taken)
        fresh.push_back({commands[taken], timeOf(commands[taken].offset)});
    arrivals += fresh;
    prune();
    return fresh;
}

TrackerEmulator::Clock::time_point TrackerEmulator::Impl::timeOf(qint64 offset) const
{
    for (auto it = chunkStarts.rbegin(); it != chunkStarts.rend(); ++it) {
        if (it->offset <= offset)
            return it->at;
    }
    return chunkStarts.empty() ? Clock::now() : chunkStarts.front().at;
}

void TrackerEmulator::Impl::prune()
{
    const qint64 keepFrom = model.pendingSince().value_or(fed);
    while (chunkStarts.size() > 1 && chunkStarts[1].offset <= keepFrom)
        chunkStarts.pop_front();
}

QByteArray TrackerEmulator::Impl::respond(const FakeTracker::Chunk &chunk)
{
    QVector<Arrival> fresh;
    QByteArray answers;
    std::function<void(const Arrival &)> notify;
    {
        std::lock_guard lock(mutex);
        chunkStarts.push_back({fed, chunk.at});
        fed += chunk.bytes.size();
        lastArrival = chunk.at;
        answers = model.feed(chunk.bytes);
        fresh = collect();
        if (delay > milliseconds(0) && !answers.isEmpty()) {
            due.push_back({chunk.at + delay, answers});
            answers.clear();
        }
        notify = observer;
    }
    // The timer may now have a quiet line to watch for, or an answer to send.
    changed.notify_all();
    if (notify) {
        for (const Arrival &arrival : fresh)
            notify(arrival);
    }
    return answers;
}

void TrackerEmulator::Impl::timerLoop()
{
    std::unique_lock lock(mutex);
    while (!stopping) {
        std::optional<Clock::time_point> wakeAt;
        if (model.pendingSince())
            wakeAt = lastArrival + quietGap;
        if (!due.empty())
            wakeAt = wakeAt ? std::min(*wakeAt, due.front().at) : due.front().at;
        if (wakeAt)
            changed.wait_until(lock, *wakeAt);
        else
            changed.wait(lock);
        if (stopping)
            return;

        const auto now = Clock::now();
        QVector<Arrival> fresh;
        if (model.pendingSince() && now >= lastArrival + quietGap) {
            const QByteArray answers = model.flush();
            fresh = collect();
            if (!answers.isEmpty())
                due.push_back({now + delay, answers});
        }
        QByteArray out;
        while (!due.empty() && due.front().at <= now) {
            out += due.front().bytes;
            due.pop_front();
        }
        if (fresh.isEmpty() && out.isEmpty())
            continue;
        const auto notify = observer;
        lock.unlock();
        if (notify) {
            for (const Arrival &arrival : fresh)
                notify(arrival);
        }
        try {
            if (!out.isEmpty())
                port.send(out);
        } catch (const std::exception &) {
            // The terminal is gone (unplugged); a tracker without a cable answers nothing.
        }
        lock.lock();
    }
}

TrackerEmulator::TrackerEmulator(const TrackerModel &model)
    : d(std::make_unique<Impl>(m_port, model))
{
    m_port.setResponder(
        [impl = d.get()](const FakeTracker::Chunk &chunk) { return impl->respond(chunk); });
    d->timer = std::thread([impl = d.get()] { impl->timerLoop(); });
}

TrackerEmulator::~TrackerEmulator()
{
    m_port.setResponder({});
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->changed.notify_all();
    d->timer.join();
}

TrackerModel TrackerEmulator::model() const
{
    std::lock_guard lock(d->mutex);
    return d->model;
}

void TrackerEmulator::edit(const std::function<void(TrackerModel &)> &change)
{
    {
        std::lock_guard lock(d->mutex);
        change(d->model);
    }
    d->changed.notify_all();
}

void TrackerEmulator::setAnswerDelay(milliseconds delay)
{
    std::lock_guard lock(d->mutex);
    d->delay = delay;
}

void TrackerEmulator::setQuietGap(milliseconds gap)
{
    {
        std::lock_guard lock(d->mutex);
        d->quietGap = gap;
    }
    d->changed.notify_all();
}

void TrackerEmulator::setObserver(std::function<void(const Arrival &)> observer)
{
    std::lock_guard lock(d->mutex);
    d->observer = std::move(observer);
}

QVector<TrackerEmulator::Arrival> TrackerEmulator::arrivals() const
{
    std::lock_guard lock(d->mutex);
    return d->arrivals;
}

QVector<TrackerCommand> TrackerEmulator::commands() const
{
    std::lock_guard lock(d->mutex);
    QVector<TrackerCommand> commands;
    commands.reserve(d->arrivals.size());
    for (const Arrival &arrival : d->arrivals)
        commands.push_back(arrival.command);
    return commands;
}

void TrackerEmulator::clear()
{
    // In one step with the bytes: a command is never kept without its bytes, or
    // its bytes without the command.
    m_port.clearReceived([this] {
        std::lock_guard lock(d->mutex);
        d->model.clearCommands();
        d->taken = 0;
        d->arrivals.clear();
    });
}

bool TrackerEmulator::waitForCommands(int count, milliseconds timeout)
{
    return m_port.waitUntil(
        [this, count](const QByteArray &) { return commands().size() >= count; }, timeout);
}

} // namespace rq817::sim
