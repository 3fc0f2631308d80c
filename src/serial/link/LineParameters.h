#pragma once

#include <QSerialPort>
#include <QString>
#include <chrono>
#include <optional>

// What both serial links share: reading the line settings, and how long a send may
// take.
namespace rq817 {

struct LineParameters
{
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// "9600,n,8,1": baud, parity letter (n, e, o, m, s), data bits (5 to 8), stop bits
// (1, 1.5, 2); nullopt for anything else.
std::optional<LineParameters> parseLineSettings(const QString &text);

// How long send() may take to hand its bytes to the driver: the time they need on
// the line at a slow 4800 baud, and a margin for a driver that is briefly full.
int sendTimeoutMs(qsizetype bytes);

// A device that takes not one byte for this long has stalled.
inline constexpr std::chrono::milliseconds StallLimit{2000};

} // namespace rq817
