#include "SerialCommBase.h"

#include "ComName.h"

#include <QCoreApplication>

namespace rq817 {

// Both links' refusals keep the context their translations were made in.

bool SerialCommBase::setPortNumber(int number)
{
    if (isOpen())
        return refuse(QCoreApplication::translate(
                          "QtSerialComm", "%1 is open; the port cannot change until it is closed.")
                          .arg(portLabel()));
    if (number < FirstPortNumber || number > LastPortNumber)
        return refuse(
            QCoreApplication::translate("QtSerialComm",
                                        "there is no port %1; the ports are %2 to %3.")
                .arg(portName(number), portName(FirstPortNumber), portName(LastPortNumber)));
    m_portNumber = number;
    return true;
}

bool SerialCommBase::setReceiveThreshold(int bytes)
{
    if (bytes < 0)
        return refuse(QCoreApplication::translate("QtSerialComm",
                                                  "a receive threshold cannot be negative (%1).")
                          .arg(bytes));
    m_receiveThreshold = bytes;
    return true;
}

// Never a count of bytes (0 or less) in these refusals, so no plural forms; Qt's %n
// takes no negative number.
bool SerialCommBase::setInBufferSize(int bytes)
{
    if (bytes < 1)
        return refuse(QCoreApplication::translate("QtSerialComm",
                                                  "a receive buffer of %1 bytes is too small.")
                          .arg(bytes));
    // Bytes beyond it wait in the driver until the program takes some; none are lost.
    m_inBufferSize = bytes;
    return true;
}

bool SerialCommBase::setOutBufferSize(int bytes)
{
    if (bytes < 1)
        return refuse(QCoreApplication::translate("QtSerialComm",
                                                  "a transmit buffer of %1 bytes is too small.")
                          .arg(bytes));
    // Only checked: send() hands every byte to the driver before it returns.
    return true;
}

bool SerialCommBase::refuse(const QString &reason, const PortFault &fault)
{
    m_error = reason;
    m_fault = fault;
    return false;
}

void SerialCommBase::clearError()
{
    m_error.clear();
    m_fault = {};
}

QString SerialCommBase::portLabel() const
{
    return portName(m_portNumber);
}

} // namespace rq817
