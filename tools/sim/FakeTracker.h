#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <chrono>
#include <functional>
#include <memory>

namespace rq817::sim {

// A tracker stand-in on a pseudo-terminal. The program opens the terminal's
// device exactly as it opens a real port; the fake records every byte it receives,
// with the moment it arrived, and sends whatever it is told to.
//
// Reading runs on a thread of its own, so arrival times are taken when the bytes
// reach the terminal, not when the caller's event loop gets round to them.
class FakeTracker
{
public:
    using Clock = std::chrono::steady_clock;

    struct Chunk
    {
        Clock::time_point at;
        QByteArray bytes;
    };

    FakeTracker();
    ~FakeTracker();
    FakeTracker(const FakeTracker &) = delete;
    FakeTracker &operator=(const FakeTracker &) = delete;

    // The device the program opens (/dev/pts/N).
    QString devicePath() const;

    // Enters the device as COMn in the [Ports] section of a port store.
    void nameAs(int comNumber, const QString &portStore) const;

    // Sends bytes to the program, as one write.
    void send(const QByteArray &bytes);

    // Answers as bytes arrive: called on the reading thread with each chunk, after it
    // is recorded and before anyone waiting is woken; what it returns is written back
    // at once. An empty function, the default, answers nothing. Replacing the
    // responder waits for a call in progress to end.
    using Responder = std::function<QByteArray(const Chunk &chunk)>;
    void setResponder(Responder responder);

    // The terminal's line settings at this moment, as the program set them:
    // "9600,n,8,1" (baud, parity letter n/e/o/m/s, data bits, stop bits 1 or 2), and
    // its handshaking as 0 none, 1 XON/XOFF, 2 RTS/CTS. The kernel keeps a
    // pseudo-terminal at 8 data bits without parity, whatever the program asks for.
    QString lineSettings() const;
    int handshaking() const;

    // Stops taking bytes from the terminal, or takes them again: the program's sends
    // then fill the terminal and stall, as behind a cable that holds the line.
    void holdReading(bool hold);

    // Pulls the cable: the terminal goes away under the program, as an unplugged
    // adapter does, and the device path stops existing. Nothing is received after it.
    void unplug();

    // Everything received so far, in arrival order.
    QVector<Chunk> chunks() const;
    QByteArray received() const;
    // Forgets what was received; `alongside` runs in the same step, before any
    // further chunk is recorded or answered.
    void clearReceived(const std::function<void()> &alongside = {});

    // Arrival time of each occurrence of `text` in the received stream (the time of
    // the chunk that completed it), e.g. every "@EXIT". Stamped when the reader thread
    // gets to run, so good for order; pauses are measured on the sending side.
    QVector<Clock::time_point> arrivalsOf(const QByteArray &text) const;

    // Dispatches the calling thread's events until `predicate` holds on what was
    // received, or the timeout passes. Returns whether it held.
    bool waitUntil(const std::function<bool(const QByteArray &)> &predicate,
                   std::chrono::milliseconds timeout);
    bool waitForBytes(int count, std::chrono::milliseconds timeout);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace rq817::sim
