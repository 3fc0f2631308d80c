#pragma once

#include "DeferredCommEvents.h"
#include "SerialCommBase.h"
#include "SerialLine.h"

#include <QList>
#include <QTimer>
#include <functional>

namespace rq817 {

// The serial component on the system's plain reads and writes (SerialLine), for
// Windows. QSerialPort's Windows backend learns of received bytes from the driver's
// comm events; a driver that raises none (Wine's on a pseudo-terminal, some
// adapters' virtual ports) leaves it receiving nothing. Here the driver is asked
// for what it holds every two milliseconds, on the GUI thread, by a read that never
// waits: the receive event arrives as QtSerialComm's does, while events are
// dispatched, and no second thread shares the port.
//
// Behaves as QtSerialComm does otherwise: the same settings, the same refusals,
// the same events.
class PlainSerialComm : public SerialCommBase
{
    Q_OBJECT
public:
    using DeviceResolver = std::function<QString(int portNumber)>;

    explicit PlainSerialComm(DeviceResolver deviceForPort, QObject *parent = nullptr);
    ~PlainSerialComm() override;

    bool setLineSettings(const LineSettings &line) override;
    bool setHandshaking(Handshaking mode) override;

    bool open() override;
    void close() override;
    bool isOpen() const override;

    void discardInput() override;
    bool send(const QByteArray &bytes) override;
    QByteArray takeBytes() override;

private:
    // Takes what the driver holds; raises the receive event for new bytes.
    void poll();
    bool fetch();
    void loseDevice();

    static constexpr int PollMs = 2;

    DeviceResolver m_deviceForPort;
    SerialLine m_line;
    SerialLine::Settings m_settings;
    QTimer m_poll;
    QByteArray m_received;
    QString m_device;
    DeferredCommEvents m_events{*this};
};

} // namespace rq817
