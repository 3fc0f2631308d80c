#include "FakeTracker.h"

#include "IniFile.h"
#include "PortNames.h"
#include "PortStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMap>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace rq817::sim {

struct FakeTracker::Impl
{
    int master = -1;
    // Held for the fake's whole life: while any slave descriptor is open the master
    // never reads a hang-up, however often the program closes and reopens its side.
    int slave = -1;
    int wake = -1; // eventfd that stops the reader
    QString path;

    mutable std::mutex mutex;
    std::condition_variable arrived;
    QVector<Chunk> chunks;
    std::thread reader;

    std::mutex responderMutex; // held while a chunk is recorded and answered
    std::mutex sendMutex;      // held while send() uses the descriptors
    std::atomic<bool> holding{false};
    Responder responder;

    void readLoop();
    void respond(const Chunk &chunk);
    void stop();
    QByteArray joined() const; // caller holds the mutex
};

namespace {

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

void FakeTracker::Impl::readLoop()
{
    char buffer[4096];
    for (;;) {
        // While reading is held the terminal fills up, as a stalled cable does; the
        // flag is looked at again every few milliseconds.
        const bool held = holding.load();
        pollfd fds[2] = {{master, static_cast<short>(held ? 0 : POLLIN), 0}, {wake, POLLIN, 0}};
        if (::poll(fds, 2, held ? 5 : -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                const Chunk chunk{Clock::now(), QByteArray(buffer, static_cast<int>(n))};
                {
                    // Recorded and answered as one: clearReceived() never falls between.
                    std::lock_guard answering(responderMutex);
                    {
                        std::lock_guard lock(mutex);
                        chunks.push_back(chunk);
                    }
                    respond(chunk);
                }
                arrived.notify_all();
                continue;
            }
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return; // end of file or EIO: the terminal is gone
        }
        // Hang-up or error without data: nothing more will come, and polling on
        // would only spin.
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))
            return;
    }
}

void FakeTracker::Impl::respond(const Chunk &chunk)
{
    if (!responder)
        return;
    const QByteArray answer = responder(chunk);
    const char *data = answer.constData();
    qsizetype left = answer.size();
    while (left > 0) {
        // A program that does not read can fill the terminal; stop() must still get
        // through, so wait for room and for the stop signal together.
        pollfd fds[2] = {{master, POLLOUT, 0}, {wake, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0 || !(fds[0].revents & POLLOUT))
            return;
        const ssize_t n = ::write(master, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        data += n;
        left -= n;
    }
}

void FakeTracker::Impl::stop()
{
    if (reader.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake, &one, sizeof one);
        reader.join();
    }
    // A send() under way has seen the wake-up too and lets go of the descriptors.
    std::lock_guard sending(sendMutex);
    for (int *fd : {&master, &slave, &wake}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

QByteArray FakeTracker::Impl::joined() const
{
    QByteArray all;
    for (const Chunk &chunk : chunks)
        all += chunk.bytes;
    return all;
}

FakeTracker::FakeTracker()
    : d(std::make_unique<Impl>())
{
    char name[256] = {};
    if (::openpty(&d->master, &d->slave, name, nullptr, nullptr) != 0)
        fail("openpty");
    // Raw before the program first opens it: no echo, no CR/LF translation, no
    // special characters, so every byte value passes as it is.
    termios raw{};
    if (::tcgetattr(d->slave, &raw) != 0)
        fail("tcgetattr");
    ::cfmakeraw(&raw);
    ::cfsetspeed(&raw, B9600);
    if (::tcsetattr(d->slave, TCSANOW, &raw) != 0)
        fail("tcsetattr");
    ::fcntl(d->master, F_SETFD, FD_CLOEXEC);
    ::fcntl(d->slave, F_SETFD, FD_CLOEXEC);
    d->path = QString::fromLocal8Bit(name);
    d->wake = ::eventfd(0, EFD_CLOEXEC);
    if (d->wake < 0)
        fail("eventfd");
    d->reader = std::thread([impl = d.get()] { impl->readLoop(); });
}

FakeTracker::~FakeTracker()
{
    d->stop();
}

QString FakeTracker::devicePath() const
{
    return d->path;
}

void FakeTracker::nameAs(int comNumber, const QString &portStore) const
{
    writeIniValue(PortsSection, portName(comNumber), d->path, portStore);
}

void FakeTracker::send(const QByteArray &bytes)
{
    std::lock_guard sending(d->sendMutex);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0 && d->master >= 0) {
        // Waits for room together with unplug(), which must not wait for a program
        // that does not read.
        pollfd fds[2] = {{d->master, POLLOUT, 0}, {d->wake, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            fail("poll on pseudo-terminal");
        }
        if (fds[1].revents != 0)
            return; // unplugged
        if (!(fds[0].revents & POLLOUT))
            fail("pseudo-terminal refuses writes");
        const ssize_t n = ::write(d->master, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            fail("write to pseudo-terminal");
        }
        data += n;
        left -= n;
    }
}

namespace {

termios terminalState(int fd)
{
    termios state{};
    if (fd < 0 || ::tcgetattr(fd, &state) != 0)
        fail("tcgetattr");
    return state;
}

} // namespace

void FakeTracker::setResponder(Responder responder)
{
    std::lock_guard lock(d->responderMutex);
    d->responder = std::move(responder);
}

QString FakeTracker::lineSettings() const
{
    // The slave kept open here shares its terminal with the program's descriptor.
    const termios state = terminalState(d->slave);
    static const QMap<speed_t, int> bauds = {{B1200, 1200},   {B2400, 2400},    {B4800, 4800},
                                             {B9600, 9600},   {B19200, 19200},  {B38400, 38400},
                                             {B57600, 57600}, {B115200, 115200}};
    const int baud = bauds.value(::cfgetospeed(&state), -1);
    char parity = 'n';
    if (state.c_cflag & PARENB) {
        const bool odd = state.c_cflag & PARODD;
        if (state.c_cflag & CMSPAR)
            parity = odd ? 'm' : 's';
        else
            parity = odd ? 'o' : 'e';
    }
    int dataBits = 8;
    switch (state.c_cflag & CSIZE) {
    case CS5:
        dataBits = 5;
        break;
    case CS6:
        dataBits = 6;
        break;
    case CS7:
        dataBits = 7;
        break;
    default:
        break;
    }
    const int stopBits = (state.c_cflag & CSTOPB) ? 2 : 1;
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baud)
        .arg(QLatin1Char(parity))
        .arg(dataBits)
        .arg(stopBits);
}

int FakeTracker::handshaking() const
{
    const termios state = terminalState(d->slave);
    if (state.c_cflag & CRTSCTS)
        return 2;
    return (state.c_iflag & (IXON | IXOFF)) ? 1 : 0;
}

void FakeTracker::holdReading(bool hold)
{
    d->holding = hold;
}

void FakeTracker::unplug()
{
    d->stop();
}

QVector<FakeTracker::Chunk> FakeTracker::chunks() const
{
    std::lock_guard lock(d->mutex);
    return d->chunks;
}

QByteArray FakeTracker::received() const
{
    std::lock_guard lock(d->mutex);
    return d->joined();
}

void FakeTracker::clearReceived(const std::function<void()> &alongside)
{
    std::lock_guard answering(d->responderMutex);
    std::lock_guard lock(d->mutex);
    d->chunks.clear();
    if (alongside)
        alongside();
}

QVector<FakeTracker::Clock::time_point> FakeTracker::arrivalsOf(const QByteArray &text) const
{
    QVector<Clock::time_point> arrivals;
    if (text.isEmpty())
        return arrivals;
    std::lock_guard lock(d->mutex);
    const QByteArray all = d->joined();
    qsizetype from = 0;
    int chunk = 0;
    qsizetype chunkEnd = d->chunks.isEmpty() ? 0 : d->chunks.first().bytes.size();
    for (qsizetype at = all.indexOf(text, from); at >= 0; at = all.indexOf(text, from)) {
        const qsizetype last = at + text.size() - 1;
        while (last >= chunkEnd) {
            ++chunk;
            chunkEnd += d->chunks[chunk].bytes.size();
        }
        arrivals.push_back(d->chunks[chunk].at);
        from = at + text.size();
    }
    return arrivals;
}

bool FakeTracker::waitUntil(const std::function<bool(const QByteArray &)> &predicate,
                            std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (predicate(received()))
            return true;
        if (Clock::now() >= deadline)
            return false;
        // The program's side runs on this thread: its sends and receive events only
        // happen while events are dispatched here.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::unique_lock lock(d->mutex);
        const auto seen = d->chunks.size();
        d->arrived.wait_until(lock, std::min(deadline, Clock::now() + std::chrono::milliseconds(5)),
                              [&] { return d->chunks.size() != seen; });
    }
}

bool FakeTracker::waitForBytes(int count, std::chrono::milliseconds timeout)
{
    return waitUntil([count](const QByteArray &bytes) { return bytes.size() >= count; }, timeout);
}

} // namespace rq817::sim
