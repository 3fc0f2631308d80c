#include "QtSerialComm.h"

#include "PortDiagnosis.h"
#include "PortNames.h"
#include "SendLimits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

namespace rq817 {

QtSerialComm::QtSerialComm(DeviceResolver deviceForPort, QObject *parent)
    : SerialCommBase(parent)
    , m_deviceForPort(std::move(deviceForPort))
{
    m_port.setBaudRate(9600);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.setReadBufferSize(inBufferSize());
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialComm::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialComm::onError);
    m_readRestart.setSingleShot(true);
    m_readRestart.setInterval(ReadRestartMs);
    connect(&m_readRestart, &QTimer::timeout, this, [this] {
        // Setting the read buffer's size has Qt watch the device for input again.
        if (m_port.isOpen())
            m_port.setReadBufferSize(m_port.readBufferSize());
    });
}

QtSerialComm::~QtSerialComm()
{
    disconnect(&m_port, nullptr, this, nullptr);
    if (m_port.isOpen())
        m_port.close();
}

bool QtSerialComm::setLineSettings(const LineSettings &line)
{
    // While the port is closed these are only stored; an open port takes them at once.
    if (!m_port.setBaudRate(line.baud) || !m_port.setParity(line.parity) ||
        !m_port.setDataBits(line.dataBits) || !m_port.setStopBits(line.stopBits))
        return refuse(
            QCoreApplication::translate("QtSerialComm", "%1 refuses the line settings %2 (%3).")
                .arg(portLabel(), lineSettingsText(line), m_port.errorString()));
    return true;
}

bool QtSerialComm::setHandshaking(Handshaking mode)
{
    if (!m_port.setFlowControl(flowControlOf(mode)))
        return refuse(QCoreApplication::translate("QtSerialComm", "%1 refuses handshaking %2 (%3).")
                          .arg(portLabel())
                          .arg(handshakingCode(mode))
                          .arg(m_port.errorString()));
    return true;
}

bool QtSerialComm::setInBufferSize(int bytes)
{
    if (!SerialCommBase::setInBufferSize(bytes))
        return false;
    m_port.setReadBufferSize(bytes);
    return true;
}

bool QtSerialComm::open()
{
    if (m_port.isOpen())
        return refuse(
            QCoreApplication::translate("QtSerialComm", "%1 is already open.").arg(portLabel()));

    const std::optional<QString> entry =
        m_deviceForPort ? m_deviceForPort(portNumber()) : std::nullopt;
    const QString entered = entry.value_or(QString());
    if (entered.isEmpty()) {
        m_devicePath.clear();
        // A line to add only where there is none: an empty one is to be filled in.
        const QString missing =
            entry ? QCoreApplication::translate(
                        "QtSerialComm", "The line %1= in the [Ports] section of RUDEdar.ini names "
                                        "no device: enter one, such as %1=/dev/ttyUSB0.")
                  : QCoreApplication::translate(
                        "QtSerialComm", "No device is entered for %1 in the [Ports] section of "
                                        "RUDEdar.ini: add a line such as %1=/dev/ttyUSB0.");
        return refuse(missing.arg(portLabel()), {PortFault::Cause::Absent});
    }

    // Through a by-id link or directly, the same device gets the same lock file.
    const QString canonical = reachedDevice(entered);
    m_devicePath = canonical.isEmpty() ? entered : canonical;
    const QString shown = canonical.isEmpty() || canonical == entered
                              ? entered
                              : QStringLiteral("%1 (%2)").arg(entered, canonical);
    if (canonical.isEmpty()) {
        OpenFailure absent;
        absent.cause = OpenFailure::Cause::Absent;
        return refuse(describeOpenFailure(portLabel(), shown, absent), portFaultOf(absent));
    }

    m_port.setPortName(m_devicePath);
    m_events.clear();
    // Qt keeps the system's error code to itself, but its failed open leaves it in errno.
    errno = 0;
    if (!m_port.open(QIODevice::ReadWrite)) {
        const int systemCode = errno;
        const OpenFailure failure =
            examineOpenFailure(m_devicePath, m_port.error(), m_port.errorString(), systemCode);
        return refuse(describeOpenFailure(portLabel(), shown, failure), portFaultOf(failure));
    }
    clearError();
    return true;
}

void QtSerialComm::close()
{
    m_readRestart.stop();
    if (!m_port.isOpen())
        return;
    const QScopedValueRollback<bool> closing(m_closing, true);
    m_port.close();
}

bool QtSerialComm::isOpen() const
{
    return m_port.isOpen();
}

void QtSerialComm::discardInput()
{
    if (!m_port.isOpen())
        return;
    m_port.clear(QSerialPort::Input);                              // the driver's queue
    noteTraffic(TrafficLog::Direction::Dropped, m_port.readAll()); // and what Qt has read
}

bool QtSerialComm::send(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return refuse(
            QCoreApplication::translate("QtSerialComm", "%1 is not open.").arg(portLabel()));
    if (bytes.isEmpty())
        return true;

    // Events are dispatched while the bytes go out, so a stalled device freezes
    // nothing; the receive event for bytes arriving meanwhile is raised once send()
    // has returned, as for any other byte.
    qint64 written = -1;
    bool stalled = false;
    {
        const auto sending = m_events.holdWhileSending();
        noteTraffic(TrafficLog::Direction::Sent, bytes);
        written = m_port.write(bytes);
        // Qt writes from its own buffer when events are dispatched, and a close()
        // would drop what is left there. Bytes handed to the driver are safe: it
        // sends them out before it lets the device close.
        const QDeadlineTimer deadline(sendTimeoutMs(bytes.size()));
        QDeadlineTimer progress(StallLimit);
        qint64 left = m_port.bytesToWrite();
        QTimer wake;
        wake.setSingleShot(true);
        while (written == bytes.size() && m_port.isOpen() && left > 0 && !deadline.hasExpired()) {
            if (progress.hasExpired()) {
                stalled = true;
                break;
            }
            wake.start(
                static_cast<int>(qMin(progress.remainingTime(), deadline.remainingTime()) + 1));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (m_port.isOpen() && m_port.bytesToWrite() < left) {
                left = m_port.bytesToWrite();
                progress.setRemainingTime(StallLimit);
            }
        }
    }
    m_events.release([this] {
        return receiveThreshold() > 0 && m_port.isOpen() &&
               m_port.bytesAvailable() >= receiveThreshold();
    });

    if (!m_port.isOpen())
        return false; // lost or closed on the way; whoever closed it has said so
    if (written != bytes.size() || m_port.bytesToWrite() > 0) {
        m_port.clear(QSerialPort::Output);
        const auto stallSeconds =
            int(std::chrono::duration_cast<std::chrono::seconds>(StallLimit).count());
        if (stalled)
            return refuse(
                QCoreApplication::translate("QtSerialComm",
                                            "%1 did not send what it was given: the device took "
                                            "nothing for %n seconds. Is the cable or the adapter "
                                            "stalled?",
                                            nullptr, stallSeconds)
                    .arg(portLabel()),
                {PortFault::Cause::Stalled});
        return refuse(
            QCoreApplication::translate("QtSerialComm", "%1 did not take the bytes to send (%2).")
                .arg(portLabel(), m_port.errorString()),
            {PortFault::Cause::Stalled});
    }
    return true;
}

QByteArray QtSerialComm::takeBytes()
{
    if (!m_port.isOpen())
        return {};
    const QByteArray bytes = m_port.readAll();
    noteTraffic(TrafficLog::Direction::Received, bytes);
    return bytes;
}

QString QtSerialComm::devicePath() const
{
    return m_devicePath;
}

void QtSerialComm::onReadyRead()
{
    if (receiveThreshold() > 0 && m_port.bytesAvailable() >= receiveThreshold())
        m_events.raise(DeferredCommEvents::Event::BytesArrived);
}

void QtSerialComm::onError(QSerialPort::SerialPortError error)
{
    if (m_closing || !m_port.isOpen())
        return;
    if (error != QSerialPort::ReadError && error != QSerialPort::WriteError &&
        error != QSerialPort::ResourceError)
        return;
    // Qt 6.4 reports a hung-up terminal as repeated read errors (a read of nothing)
    // and write errors, seldom as a resource error. But another program reading the
    // same device brings the same errors: it took the bytes first (a read of
    // nothing), or it sits in a read of its own (the terminal is busy, a resource
    // error). Only the descriptor and the path tell a device that went away.
    if (deviceHungUp()) {
        loseDevice();
        return;
    }
    m_port.clearError();
    // After a resource error Qt stops watching the device for input. It watches again
    // a little later: at once it would only find the other reader still busy, over
    // and over.
    if (error == QSerialPort::ResourceError && !m_readRestart.isActive())
        m_readRestart.start();
}

bool QtSerialComm::deviceHungUp() const
{
    return deviceWentAway(m_port, m_devicePath);
}

void QtSerialComm::loseDevice()
{
    m_readRestart.stop();
    {
        const QScopedValueRollback<bool> closing(m_closing, true);
        m_port.close();
    }
    refuse(QCoreApplication::translate("QtSerialComm", "%1 (%2) was lost: the device went away.")
               .arg(portLabel(), m_devicePath),
           {PortFault::Cause::Lost});
    m_events.raise(DeferredCommEvents::Event::PortLost);
}

} // namespace rq817
