#pragma once

#include <QSerialPort>
#include <QString>
#include <optional>

// How a serial line is set, as values: what the link is handed and the port store's
// entries are written from.
namespace rq817 {

struct LineSettings
{
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    friend bool operator==(const LineSettings &a, const LineSettings &b)
    {
        return a.baud == b.baud && a.parity == b.parity && a.dataBits == b.dataBits &&
               a.stopBits == b.stopBits;
    }
};

// The tracker's line: 9600 baud, no parity, 8 data bits, 1 stop bit.
inline constexpr LineSettings TrackerLine{};

// The line as the port store and the messages write it: "9600,n,8,1" (baud,
// parity letter n, e, o, m or s, data bits, stop bits 1, 1.5 or 2).
QString lineSettingsText(const LineSettings &line);
QString parityLetter(QSerialPort::Parity parity);
QString stopBitsText(QSerialPort::StopBits stopBits);

// Flow control as the port store numbers it (par0).
enum class Handshaking {
    None = 0,
    XonXoff = 1,
    RtsCts = 2,
    Both = 3, // a port has one kind at a time: the wires, the surer
};

// The handshaking a stored number stands for; nullopt for a number that stands for none.
std::optional<Handshaking> handshakingOfCode(int code);
inline int handshakingCode(Handshaking mode)
{
    return static_cast<int>(mode);
}
// The port's flow control for it.
QSerialPort::FlowControl flowControlOf(Handshaking mode);

} // namespace rq817
