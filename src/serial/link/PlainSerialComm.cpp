/*
 * Runs a serial line by polling: a timer moves what the driver holds into m_received, and
 * takeBytes() hands that buffer over and empties it. poll(), takeBytes() and discardInput() read
 * through fetch(), which also notices a device that has gone and closes the line. send()
 * dispatches events between writes, so the timer and other handlers can run inside it and the line
 * may be closed when control returns. Events for the owner go through m_events, which holds them
 * back during a send.
 */
#include "PlainSerialComm.h"

#include "PortDiagnosis.h"
#include "PortNames.h"
#include "SendLimits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <chrono>
#include <utility>

// The refusals are QtSerialComm's, word for word, and are translated with it.
#define LINK_TR(text) QCoreApplication::translate("QtSerialComm", text)

namespace rq817 {

PlainSerialComm::PlainSerialComm(DeviceResolver deviceForPort, QObject *parent)
    : SerialCommBase(parent)
    , m_deviceForPort(std::move(deviceForPort))
{
    m_poll.setTimerType(Qt::PreciseTimer);
    // The timer runs only between a successful open() and close() or the loss of the device.
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &PlainSerialComm::poll);
}

PlainSerialComm::~PlainSerialComm()
{
    m_poll.stop();
    m_line.close();
}

bool PlainSerialComm::setLineSettings(const LineSettings &line)
{
    // The change is made on a copy and kept only once the line accepts it, so a refused setting
    // never reaches the next open().
    SerialLine::Settings next = m_settings;
    next.baud = line.baud;
    next.parity = line.parity;
    next.dataBits = line.dataBits;
    next.stopBits = line.stopBits;
    // While the port is closed these are only stored; an open port takes them at once.
    if (!m_line.configure(next))
        return refuse(LINK_TR("%1 refuses the line settings %2 (%3).")
                          .arg(portLabel(), lineSettingsText(line), m_line.errorString()));
    m_settings = next;
    return true;
}

bool PlainSerialComm::setHandshaking(Handshaking mode)
{
    SerialLine::Settings next = m_settings;
    next.flow = flowControlOf(mode);
    if (!m_line.configure(next))
        return refuse(LINK_TR("%1 refuses handshaking %2 (%3).")
                          .arg(portLabel())
                          .arg(handshakingCode(mode))
                          .arg(m_line.errorString()));
    m_settings = next;
    return true;
}

bool PlainSerialComm::open()
{
    if (m_line.isOpen())
        return refuse(LINK_TR("%1 is already open.").arg(portLabel()));
    m_device = m_deviceForPort ? m_deviceForPort(portNumber()) : QString();
    // With no device entered for the port number, the port's own label serves as the device name.
    if (m_device.isEmpty())
        m_device = portLabel();
    // Bytes and events left from an earlier session must not show up in the new one.
    m_received.clear();
    m_events.clear();
    if (const auto failure = m_line.open(m_device, m_settings))
        return refuse(describeOpenFailure(portLabel(), m_device, *failure), portFaultOf(*failure));
    clearError();
    m_poll.start();
    return true;
}

void PlainSerialComm::close()
{
    m_poll.stop();
    m_line.close();
    m_received.clear();
}

bool PlainSerialComm::isOpen() const
{
    return m_line.isOpen();
}

void PlainSerialComm::discardInput()
{
    if (!m_line.isOpen())
        return;
    m_line.purgeInput(); // the driver's queue
    // fetch() appends to m_received, so the next line drops bytes polled earlier along with these.
    fetch();             // what arrived meanwhile
    noteTraffic(TrafficLog::Direction::Dropped, std::exchange(m_received, {}));
}

bool PlainSerialComm::send(const QByteArray &bytes)
{
    if (!m_line.isOpen())
        return refuse(LINK_TR("%1 is not open.").arg(portLabel()));
    if (bytes.isEmpty())
        return true;

    // Events are dispatched between the driver's takings, so a stalled device
    // freezes nothing; the receive event for bytes arriving meanwhile is raised once
    // send() has returned, as for any other byte.
    qint64 written = 0;
    bool stalled = false;
    bool failed = false;
    {
        const auto sending = m_events.holdWhileSending();
        noteTraffic(TrafficLog::Direction::Sent, bytes);
        const QDeadlineTimer deadline(sendTimeoutMs(bytes.size()));
        // Two limits run side by side: this one restarts whenever the driver takes something, the
        // deadline never does. For 100 bytes the deadline is 2200 ms, however steadily they
        // trickle out.
        QDeadlineTimer progress(StallLimit);
        while (written < bytes.size() && m_line.isOpen() && !deadline.hasExpired()) {
            if (progress.hasExpired()) {
                stalled = true;
                break;
            }
            // A write may take only part: if 60 of 100 bytes go, the next round offers the 40 from
            // offset 60. Taking 0 is no error, just a full driver.
            const qint64 took = m_line.write(bytes.constData() + written, bytes.size() - written);
            if (took < 0) {
                failed = true;
                break;
            }
            if (took > 0) {
                written += took;
                progress.setRemainingTime(StallLimit);
            }
            if (written < bytes.size())
                QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        if (failed && !m_line.deviceIsThere())
            loseDevice();
    }
    // Polls during the send may have filled m_received while events were held, so the threshold is
    // tested again here; bytes taken meanwhile by a handler no longer count.
    m_events.release([this] {
        return receiveThreshold() > 0 && m_line.isOpen() && m_received.size() >= receiveThreshold();
    });

    // Tested before the byte count, so that the error loseDevice() has set is not replaced by a
    // stall.
    if (!m_line.isOpen())
        return false; // closed on the way; whoever closed it has said so
    if (written < bytes.size()) {
        // The unsent rest is dropped, or it could still go out ahead of a later send.
        m_line.purgeOutput();
        if (stalled || !failed)
            return refuse(
                LINK_TR("%1 did not send what it was given: the device took "
                        "nothing for %2 seconds. Is the cable or the adapter "
                        "stalled?")
                    .arg(portLabel())
                    .arg(std::chrono::duration_cast<std::chrono::seconds>(StallLimit).count()),
                {PortFault::Cause::Stalled});
        return refuse(LINK_TR("%1 did not take the bytes to send (%2).")
                          .arg(portLabel(), m_line.errorString()),
                      {PortFault::Cause::Stalled});
    }
    return true;
}

QByteArray PlainSerialComm::takeBytes()
{
    if (!m_line.isOpen())
        return {};
    fetch();
    const QByteArray bytes = std::exchange(m_received, {});
    noteTraffic(TrafficLog::Direction::Received, bytes);
    return bytes;
}

// Returns true if there is something new to report, false if nothing came or the read failed. A
// full buffer also counts as true: nothing is read, further bytes stay with the driver, and poll()
// keeps raising the event until somebody takes the bytes.
bool PlainSerialComm::fetch()
{
    const qint64 room = inBufferSize() - m_received.size();
    if (room <= 0)
        return true;
    const auto bytes = m_line.read(room);
    if (!bytes) {
        if (!m_line.deviceIsThere())
            loseDevice();
        return false;
    }
    m_received += *bytes;
    return !bytes->isEmpty();
}

void PlainSerialComm::poll()
{
    if (!m_line.isOpen())
        return;
    if (fetch() && receiveThreshold() > 0 && m_received.size() >= receiveThreshold())
        m_events.raise(DeferredCommEvents::Event::BytesArrived);
}

// The line is closed and the error set before PortLost is raised, so a handler finds both in their
// final state.
void PlainSerialComm::loseDevice()
{
    m_poll.stop();
    m_line.close();
    refuse(LINK_TR("%1 (%2) was lost: the device went away.").arg(portLabel(), m_device),
           {PortFault::Cause::Lost});
    m_events.raise(DeferredCommEvents::Event::PortLost);
}

} // namespace rq817
