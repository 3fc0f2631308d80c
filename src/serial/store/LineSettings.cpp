/*
 * Converts serial line settings to text, and a stored handshaking number, by way of Handshaking,
 * to Qt's flow control. The functions are plain mappings that share no state.
 */
#include "LineSettings.h"

namespace rq817 {

QString parityLetter(QSerialPort::Parity parity)
{
    switch (parity) {
    case QSerialPort::EvenParity:
        return QStringLiteral("e");
    case QSerialPort::OddParity:
        return QStringLiteral("o");
    case QSerialPort::MarkParity:
        return QStringLiteral("m");
    case QSerialPort::SpaceParity:
        return QStringLiteral("s");
    case QSerialPort::NoParity:
        break;
    }
    return QStringLiteral("n");
}

QString stopBitsText(QSerialPort::StopBits stopBits)
{
    // Qt gives OneAndHalfStop the value 3, so the enumerator cannot be printed as a count.
    switch (stopBits) {
    case QSerialPort::OneAndHalfStop:
        return QStringLiteral("1.5");
    case QSerialPort::TwoStop:
        return QStringLiteral("2");
    case QSerialPort::OneStop:
        break;
    }
    return QStringLiteral("1");
}

QString lineSettingsText(const LineSettings &line)
{
    // 19200 baud, even parity, Data7 and TwoStop give "19200,e,7,2"; the cast works because Data7
    // has the value 7.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line.baud)
        .arg(parityLetter(line.parity))
        .arg(int(line.dataBits))
        .arg(stopBitsText(line.stopBits));
}

std::optional<Handshaking> handshakingOfCode(int code)
{
    switch (code) {
    case int(Handshaking::None):
    case int(Handshaking::XonXoff):
    case int(Handshaking::RtsCts):
    case int(Handshaking::Both):
        // Only 0 to 3 get here, so the cast yields a named mode; 4 or -1 gives nullopt.
        return static_cast<Handshaking>(code);
    default:
        return std::nullopt;
    }
}

QSerialPort::FlowControl flowControlOf(Handshaking mode)
{
    switch (mode) {
    case Handshaking::XonXoff:
        return QSerialPort::SoftwareControl;
    case Handshaking::RtsCts:
    case Handshaking::Both:
        // Both and RtsCts end alike, so the mode cannot be told back from the result.
        return QSerialPort::HardwareControl;
    case Handshaking::None:
        break;
    }
    return QSerialPort::NoFlowControl;
}

} // namespace rq817
