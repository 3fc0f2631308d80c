#pragma once

#include "SerialComm.h"

namespace rq817 {

// What both serial links keep and check alike, before any port is touched: the port
// number, the receive threshold and the buffer sizes, and why the last call failed.
class SerialCommBase : public SerialComm
{
    Q_OBJECT
public:
    using SerialComm::SerialComm;

    bool setPortNumber(int number) override;
    int portNumber() const override { return m_portNumber; }
    bool setReceiveThreshold(int bytes) override;
    bool setInBufferSize(int bytes) override;
    bool setOutBufferSize(int bytes) override;

    QString errorString() const override { return m_error; }
    PortFault fault() const override { return m_fault; }

protected:
    // Says why, as an error of no particular cause unless given one; returns false.
    bool refuse(const QString &reason, const PortFault &fault = {});
    void clearError();
    // COMn of the port number.
    QString portLabel() const;
    // 0: the receive event is raised for no count of bytes.
    int receiveThreshold() const { return m_receiveThreshold; }
    int inBufferSize() const { return m_inBufferSize; }

private:
    int m_portNumber = 1;
    int m_receiveThreshold = 1;
    int m_inBufferSize = 1024;
    QString m_error;
    PortFault m_fault;
};

} // namespace rq817
