#pragma once

#include "ReceiveView.h"
#include "SettingsControls.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>

namespace rq817 {

class SerialComm;

// Takes in every byte from the tracker: logs it, frames the bytes into lines,
// decodes the line so far into the settings after each byte, and raises a flag
// for the handshake answer ("SE") and the write acknowledgement ("OK"). It knows
// nothing of what was sent: each line is judged by its first two characters.
//
// The receive state is public and named as the read and write sequences know it:
// they clear SetupAck and WriteAck, and forget the line under way with
// discardLine(), as openTrackerPort() does.
class ReceiveHandler
{
public:
    ReceiveHandler(SettingsControls &settings, ReceiveView &view);

    // On the serial component's bytesArrived(): takes and handles every byte waiting.
    void takeArrivedBytes(SerialComm &comm);

    // The bytes of one receive event, in order.
    void receive(QByteArrayView bytes);

    // Where the reply's values go: another record instead of the settings the handler
    // was made with, so that the tracker can be read without changing what is shown;
    // nullptr goes back to those settings.
    void decodeInto(SettingsControls *settings) { m_target = settings ? settings : &m_settings; }

    // Forgets the line under way: its bytes, their count and the binary-line mode.
    void discardLine();

    // The reply lines ("00" to "20") that have ended since forgetReplyLines(), so
    // that a read can tell whether the whole reply came.
    void forgetReplyLines() { m_repliesEnded = 0; }
    QList<int> missingReplyLines() const;
    // Every byte taken in so far: still growing while a reply is arriving.
    quint64 bytesReceived() const { return m_bytesReceived; }

    // The line being received, line ends not stored; at most 4096 bytes of it.
    QByteArray RxBuffer;
    // Bytes stored in RxBuffer; stops at 255.
    quint8 RxCount = 0;
    // While set, CR and LF are stored as data: the binary line "18" is under way.
    bool RxBinary = false;
    bool SetupAck = false;
    bool WriteAck = false;
    // Told the number of each reply line ("00" to "20") that has come in whole.
    std::function<void(int line)> onReplyLine;

private:
    void receiveByte(char byte);
    void endLine();

    SettingsControls &m_settings;
    SettingsControls *m_target = &m_settings;
    ReceiveView &m_view;
    quint32 m_repliesEnded = 0; // bit n: line n
    quint64 m_bytesReceived = 0;
};

} // namespace rq817
