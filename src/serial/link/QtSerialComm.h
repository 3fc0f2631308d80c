#pragma once

#include "DeferredCommEvents.h"
#include "SerialCommBase.h"

#include <QList>
#include <QSerialPort>
#include <QTimer>
#include <functional>
#include <optional>

namespace rq817 {

// The serial component on QSerialPort. A port number becomes a device through
// `deviceForPort` at the moment the port is opened, so an edited [Ports] entry
// takes effect at the next open.
//
// errorString() reads on its own and after "COM3 cannot be opened: ". The receive
// event is raised only while the thread dispatches events, never from inside send().
class QtSerialComm : public SerialCommBase
{
    Q_OBJECT
public:
    // The [Ports] entry of a port number, nullopt when it has none.
    using DeviceResolver = std::function<std::optional<QString>(int portNumber)>;

    explicit QtSerialComm(DeviceResolver deviceForPort, QObject *parent = nullptr);
    ~QtSerialComm() override;

    bool setLineSettings(const LineSettings &line) override;
    bool setHandshaking(Handshaking mode) override;
    bool setInBufferSize(int bytes) override;

    bool open() override;
    void close() override;
    bool isOpen() const override;

    void discardInput() override;
    bool send(const QByteArray &bytes) override;
    QByteArray takeBytes() override;

    // The device the last open() used or tried, canonical path.
    QString devicePath() const;

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    bool deviceHungUp() const;
    void loseDevice();

    static constexpr int ReadRestartMs = 20;

    DeviceResolver m_deviceForPort;
    QSerialPort m_port;
    QTimer m_readRestart; // watches for input again after a busy terminal
    QString m_devicePath;
    bool m_closing = false;
    DeferredCommEvents m_events{*this};
};

} // namespace rq817
