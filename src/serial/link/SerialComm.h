#pragma once

#include "LineSettings.h"
#include "PortFault.h"
#include "TrafficLog.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace rq817 {

// The serial-port component the program talks through. The window owns one; tests
// and the command-line front end drive the same code through this interface.
//
// Configuration stays in force after close(): a later open() without fresh settings
// uses what was set last.
class SerialComm : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialComm() override = default;

    // COMn as a number, 1 to 16. Refused while the port is open or out of range.
    virtual bool setPortNumber(int number) = 0;
    virtual int portNumber() const = 0;
    // Baud, parity, data bits and stop bits; an open port takes them at once.
    virtual bool setLineSettings(const LineSettings &line) = 0;
    virtual bool setHandshaking(Handshaking mode) = 0;
    // bytesArrived() is raised once at least this many bytes wait; at 0, never.
    virtual bool setReceiveThreshold(int bytes) = 0;
    // Bytes taken from the driver at most before the program takes them (1 or more).
    virtual bool setInBufferSize(int bytes) = 0;
    // The transmit buffer (1 or more); send() hands every byte on, whatever its size.
    virtual bool setOutBufferSize(int bytes) = 0;

    // Opens the configured port. On failure errorString() says why in plain words.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString errorString() const = 0;
    // Why the last open(), send() or the port itself failed, as errorString() says it
    // in words; Other where nothing more is known.
    virtual PortFault fault() const { return {}; }

    // Drops every byte that is waiting to be taken.
    virtual void discardInput() = 0;
    // Every byte goes out as it is, in order, nothing appended.
    virtual bool send(const QByteArray &bytes) = 0;
    // All bytes waiting, removed from the receive buffer.
    virtual QByteArray takeBytes() = 0;

    // Where every byte sent, taken or dropped is noted; nullptr for nowhere.
    void setTrafficLog(TrafficLog *log) { m_traffic = log; }

Q_SIGNALS:
    // Raised on the GUI thread when events are dispatched, never from inside send().
    // Bytes wait to be taken with takeBytes().
    void bytesArrived();
    // The device went away; the port is closed by then and errorString() says so.
    void portLost();

protected:
    void noteTraffic(TrafficLog::Direction direction, const QByteArray &bytes)
    {
        if (m_traffic)
            m_traffic->add(direction, bytes);
    }

private:
    TrafficLog *m_traffic = nullptr;
};

} // namespace rq817
