#pragma once

#include "PortAccess.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <memory>
#include <optional>

namespace rq817 {

// A serial port driven by the system's plain reads and writes, none of which
// waits for the device: for a system where QSerialPort's event-driven reading does
// not serve (Windows, see the README). Only the Windows layer has one.
class SerialLine
{
public:
    struct Settings
    {
        qint32 baud = 9600;
        QSerialPort::Parity parity = QSerialPort::NoParity;
        QSerialPort::DataBits dataBits = QSerialPort::Data8;
        QSerialPort::StopBits stopBits = QSerialPort::OneStop;
        QSerialPort::FlowControl flow = QSerialPort::NoFlowControl;
    };

    SerialLine();
    ~SerialLine();
    SerialLine(const SerialLine &) = delete;
    SerialLine &operator=(const SerialLine &) = delete;

    // Opens the port ("COM5") with the settings; nullopt when it is open.
    std::optional<OpenFailure> open(const QString &port, const Settings &settings);
    void close();
    bool isOpen() const;

    // Changes the settings of the open port; false, with the system's words in
    // errorString(), when the device refuses them.
    bool configure(const Settings &settings);

    // The bytes the driver holds, at most maxBytes, taken without waiting for more.
    // nullopt when the port failed: lost() tells whether the device went away.
    std::optional<QByteArray> read(qint64 maxBytes);
    // Hands bytes to the driver, waiting a tenth of a second at most for it to take
    // them: how many it took, or -1 when the port failed.
    qint64 write(const char *bytes, qint64 size);
    // Drops what the driver holds to be taken, or to be sent.
    void purgeInput();
    void purgeOutput();

    // Whether the device of the open port is still there.
    bool deviceIsThere() const;
    QString errorString() const { return m_error; }

private:
    struct State;
    std::unique_ptr<State> m_state;
    QString m_port;
    QString m_error;
};

} // namespace rq817
